// zelvano-design: the designer's tools for the character's artwork.
#include "tools/design/Commands.h"

#include <iostream>
#include <map>

namespace {

void usage(std::ostream& out)
{
    out << "usage: zelvano-design COMMAND ARGS...\n"
           "  outline PICTURE.bmp BLOCK.rgn   store the outline of a picture\n"
           "  render DESCRIPTION OUT.png      paint a stored form, transparent outside its shape\n"
           "  looks DESCRIPTION COMPONENT OUT.png   paint a control in each of its looks, side by side\n"
           "  show DESCRIPTION                show a stored form live, printing its controls' events\n";
}

} // namespace

int main(int argc, char** argv)
{
    // Each command is found by its exact name. A new one needs an entry here and a line in the
    // usage text, which is kept separately.
    const std::map<std::string, int (*)(const Arguments&)> commands = {
        {"outline", RunOutline},
        {"render", RunRender},
        {"looks", RunLooks},
        {"show", RunShow},
    };
    const std::string first = argc >= 2 ? argv[1] : "";
    // Help that was asked for goes to standard output with 0; an unknown command gets the same
    // text on standard error with 2.
    if (first == "--help" || first == "-h") {
        usage(std::cout);
        return 0;
    }
    if (!commands.contains(first)) {
        usage(std::cerr);
        return 2;
    }
    // The command receives only what follows its name: "render a b" has argc 4 and passes two
    // arguments.
    return commands.at(argv[1])(Arguments(argv + 2, argv + argc));
}
