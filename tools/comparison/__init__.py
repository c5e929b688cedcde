"""The comparison of two builds of the program, by playing scripts on both: see tools/compare.py."""
