/*
 * Value types for points, directions and node addresses, with their arithmetic. A NodePos becomes
 * a Vec3 implicitly and exactly, while the way back goes through node_at, which rounds to the
 * nearest node and limits wild input. That limit lies far beyond the map, so within_map remains a
 * separate test on the result.
 */
#pragma once

#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdint>

namespace hollowdeep {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr int kMapLimit = 32000;

struct Vec2 {
  double x = 0, y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
};

// A point or direction in the world. Node centres lie on whole numbers.
struct Vec3 {
  double x = 0, y = 0, z = 0;

  // There is no range check: an axis other than 0 or 1 means z.
  constexpr double& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  friend constexpr bool operator==(Vec3, Vec3) = default;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
constexpr Vec3 operator/(Vec3 a, double k) { return {a.x / k, a.y / k, a.z / k}; }
constexpr Vec3& operator+=(Vec3& a, Vec3 b) { return a = a + b; }
constexpr Vec3 raised(Vec3 a, double height) { return {a.x, a.y + height, a.z}; }
constexpr double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double length(Vec3 a) { return std::sqrt(dot(a, a)); }
inline double distance(Vec3 a, Vec3 b) { return length(a - b); }
inline Vec3 floored(Vec3 a) { return {std::floor(a.x), std::floor(a.y), std::floor(a.z)}; }
inline bool is_finite(Vec3 a) { return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z); }

// The zero vector stays zero.
inline Vec3 normalized(Vec3 a) {
  const double size = length(a);
  // A NaN length fails the comparison too and gives the zero vector.
  return size > 0 ? a / size : Vec3{};
}

// The address of a node, or an offset between nodes. It converts to the node's centre.
struct NodePos {
  int x = 0, y = 0, z = 0;

  constexpr NodePos above(int by = 1) const { return {x, y + by, z}; }
  constexpr NodePos below(int by = 1) const { return {x, y - by, z}; }
  constexpr Vec3 centre() const { return {double(x), double(y), double(z)}; }
  constexpr operator Vec3() const { return centre(); }

  constexpr int& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr int operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  // Orders by x, then y, then z, so a NodePos can be the key of an ordered map.
  friend constexpr auto operator<=>(NodePos, NodePos) = default;
  friend constexpr NodePos operator+(NodePos a, NodePos b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr NodePos operator-(NodePos a, NodePos b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr NodePos operator-(NodePos a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr NodePos& operator+=(NodePos& a, NodePos b) { return a = a + b; }
  constexpr NodePos times(int k) const { return {x * k, y * k, z * k}; }
};

struct NodePosHash {
  std::size_t operator()(NodePos p) const noexcept {
    // Takes the low 16 bits of each coordinate. kMapLimit is below 32768, so no two nodes within
    // the map pack alike. The cast to 16 bits keeps the sign bits of a negative number out of its
    // neighbours: -1 becomes 65535.
    const std::uint64_t packed = std::uint64_t(std::uint16_t(p.x)) | std::uint64_t(std::uint16_t(p.y)) << 16 |
                                 std::uint64_t(std::uint16_t(p.z)) << 32;
    // The product carries only upwards, so its low bits know little of y and z. Folding the high
    // half down lets them count in a table that picks buckets by low bits.
    const std::uint64_t mixed = packed * 0x9E3779B97F4A7C15ull;
    return mixed ^ (mixed >> 32);
  }
};

// Opposite faces stand side by side, so index ^ 1 turns a face around: 2 (up) and 3 (down).
inline constexpr NodePos kFaceOffsets[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};

// Wild values, NaN among them, end up well outside the map and cannot overflow in later sums.
inline int node_coordinate(double v) {
  constexpr int kFar = 1'000'000;
  // NaN fails both comparisons and becomes -kFar. Halves round upwards: 2.5 gives 3 and -2.5 gives
  // -2.
  return v >= kFar ? kFar : v > -kFar ? int(std::floor(v + 0.5)) : -kFar;
}

// The node that holds a point.
inline NodePos node_at(Vec3 p) { return {node_coordinate(p.x), node_coordinate(p.y), node_coordinate(p.z)}; }

constexpr bool within_map(NodePos p) {
  return p.x >= -kMapLimit && p.x <= kMapLimit && p.y >= -kMapLimit && p.y <= kMapLimit && p.z >= -kMapLimit &&
         p.z <= kMapLimit;
}

}  // namespace hollowdeep
