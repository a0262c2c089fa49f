// Reads a tide text (first argument) and instants in minutes since 2000 (one
// per line on standard input); prints "minutes<TAB>CHART #" for each, as the
// program's chart selection answers.
#include "TideCurrent.h"
#include "TideTable.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: print_charts TIDE_TEXT < instants\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "print_charts: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    const auto table = TideTable::Load(text.str());
    long long minutes = 0;
    while (std::cin >> minutes)
        std::cout << minutes << '\t' << TideCurrent::NumberChartCanada(*table, minutes) << '\n';
    return 0;
}
