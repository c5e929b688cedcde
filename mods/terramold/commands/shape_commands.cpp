/*
 * Builds spheres, domes, cylinders, pyramids and spirals at position 1. Each command asks for that
 * position, reads its numbers, resolves the node from whatever text is left, and hands safe_region
 * a callback that builds the shape. All but the spiral also pass an estimate of the nodes, worked
 * out in double from the volume of the solid.
 */
#include "mods/terramold/commands/commands.h"
#include "mods/terramold/core/shapes.h"

namespace hollowdeep::terramold {
namespace {

constexpr std::string_view kAdded = "nodes added";

// Every shape is built at position 1, which is asked for before the parameter is looked at.
Parameters shape_parameters(const Editor& editor, const std::string& param) {
  editor.pos1();
  return Parameters(param);
}

// The shape is a template argument so that four commands share one body and each still has its own
// plain function for the table.
template <auto kShape, bool kHollow>
void round_command(Editor& editor, const std::string& param) {
  Parameters read = shape_parameters(editor, param);
  const int radius = read.digits();
  // The node comes last and takes all the remaining text, so no end() check is needed and a name
  // with blanks reaches editor.node whole.
  const ContentId node = editor.node(read.rest());
  const double halves = kShape == sphere ? 2 : 1;
  // A sphere is two halves of 2 * pi * r^3 / 3 each: radius 3 gives about 113 nodes, and a dome
  // 57. A hollow shape is counted as if it were solid.
  editor.safe_region(halves * 2 * kPi * std::pow(radius, 3) / 3,
                     [=](Editor& e) { e.report(kShape(e.map, e.pos1(), radius, node, kHollow), kAdded); });
}

template <bool kHollow>
void cylinder_command(Editor& editor, const std::string& param) {
  Parameters read = shape_parameters(editor, param);
  const char axis = read.axis();
  const int length = read.signed_number(), radius = read.digits();
  const ContentId node = editor.node(read.rest());
  // kPi comes first so that the product is a double from the start; radius * radius alone would
  // overflow a 32-bit int at 1,000,000. Radius 3 and length -5 give about 141.
  editor.safe_region(kPi * radius * radius * std::abs(length), [=](Editor& e) {
    const Heading heading = e.heading(axis);
    // A negative length builds against the heading.
    e.report(cylinder(e.map, e.pos1(), heading.axis, heading.sign * length, radius, node, kHollow), kAdded);
  });
}

void pyramid_command(Editor& editor, const std::string& param) {
  Parameters read = shape_parameters(editor, param);
  const char axis = read.axis();
  const int height = read.signed_number();
  const ContentId node = editor.node(read.rest());
  // A third of base times height, with a base 2 * height + 1 wide: height 3 gives 7 * 7 * 3 / 3 =
  // 49, and -3 gives the same.
  editor.safe_region(std::pow(2 * std::abs(height) + 1, 2) * std::abs(height) / 3, [=](Editor& e) {
    const Heading heading = e.heading(axis);
    e.report(pyramid(e.map, e.pos1(), heading.axis, heading.sign * height, node), kAdded);
  });
}

void spiral_command(Editor& editor, const std::string& param) {
  Parameters read = shape_parameters(editor, param);
  const int length = read.digits(), height = read.digits(), spacing = read.digits();
  const ContentId node = editor.node(read.rest());
  editor.safe_region([=](Editor& e) { e.report(spiral(e.map, e.pos1(), length, height, spacing, node), kAdded); });
}

constexpr Command kCommands[] = {
    {"/hollowsphere", "<radius> <node>",
     "Add hollow sphere centered at Terramold position 1 with radius <radius>, composed of <node>",
     round_command<sphere, true>},
    {"/sphere", "<radius> <node>",
     "Add sphere centered at Terramold position 1 with radius <radius>, composed of <node>",
     round_command<sphere, false>},
    {"/hollowdome", "<radius> <node>",
     "Add hollow dome centered at Terramold position 1 with radius <radius>, composed of <node>",
     round_command<dome, true>},
    {"/dome", "<radius> <node>", "Add dome centered at Terramold position 1 with radius <radius>, composed of <node>",
     round_command<dome, false>},
    {"/hollowcylinder", "x/y/z/? <length> <radius> <node>",
     "Add hollow cylinder at Terramold position 1 along the x/y/z/? axis with length <length> and radius <radius>, "
     "composed of <node>",
     cylinder_command<true>},
    {"/cylinder", "x/y/z/? <length> <radius> <node>",
     "Add cylinder at Terramold position 1 along the x/y/z/? axis with length <length> and radius <radius>, composed "
     "of <node>",
     cylinder_command<false>},
    {"/pyramid", "x/y/z/? <height> <node>",
     "Add pyramid centered at Terramold position 1 along the x/y/z/? axis with height <height>, composed of <node>",
     pyramid_command},
    {"/spiral", "<length> <height> <space> <node>",
     "Add spiral centered at Terramold position 1 with side length <length>, height <height>, space between walls "
     "<space>, composed of <node>",
     spiral_command},
};

}  // namespace

void register_shape_commands(Terramold& terramold) { register_commands(terramold, kCommands); }

}  // namespace hollowdeep::terramold
