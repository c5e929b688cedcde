# make run      play the default world as the single player (ARGS adds options)
# make test     build and run the tests (PRESET=sanitize runs them under the sanitizers)
# make build    build/release/hollowdeep
# make bench    measure the speed goals (ARGS=--benchmark_filter=REGEX picks some)
# make format   format the sources; `make check-format` only checks
# make tidy     run clang-tidy's bug-finding checks over all but the tests (slow)

JOBS ?= $(shell nproc)
PRESET ?= dev
SOURCES = find $(wildcard bench engine game host mods tests) \( -name '*.cpp' -o -name '*.h' \) -print0

.PHONY: run test build bench format check-format tidy setup

run: build
	build/release/hollowdeep --singleplayer $(ARGS)

test: build/$(PRESET)/build.ninja
	cmake --build --preset $(PRESET) -j $(JOBS)
	ctest --preset $(PRESET) -j $(JOBS)

build: build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target hollowdeep

bench: build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target hollowdeep_bench
	build/release/hollowdeep_bench $(ARGS)

format: setup
	$(SOURCES) | xargs -0 -n 32 -P $(JOBS) clang-format -i

check-format: setup
	$(SOURCES) | xargs -0 -n 32 -P $(JOBS) clang-format --dry-run --Werror

tidy: setup
	find engine game host mods -name '*.cpp' -print0 | xargs -0 -P $(JOBS) -I {} clang-tidy --quiet {} -- -std=c++20 -I.

setup:
	@tools/setup.sh

build/%/build.ninja: CMakePresets.json | setup
	cmake --preset $*
