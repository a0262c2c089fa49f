// The CHART # that a tide text gives at an instant, from the chart core
// alone: the yardstick an installed program is held to.
//   chart_from_tide_text <tide text file> <minutes since 2000>
#include "TideCurrent.h"
#include "TideTable.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: chart_from_tide_text <tide text file> <minutes since 2000>\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream text;
    text << file.rdbuf();
    const auto table = TideTable::Load(text.str());
    std::cout << TideCurrent::NumberChartCanada(*table, std::stoll(argv[2])) << "\n";
    return 0;
}
