// Opens one help entry in a real window, for looking at it (see screenshot.sh).
//   help_window_show [key]      default key 1, the shipped overview
#include "Help.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Help::FillDictionaryFromHELP_TEXT();
    Help::ShowHelp(argc > 1 ? std::atoll(argv[1]) : 1);
    return 0;
}
