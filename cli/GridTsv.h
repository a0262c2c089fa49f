// The hourly grid as tab-separated text: a header "date", "1A" ... "12A",
// then one line per day with its ISO date and the 24 numbers the window's
// grid shows for it.
#pragma once

#include <QDate>

#include <string>

namespace GridTsv {

// `days` rows from `from`. Throws CommandLine::Unavailable, naming the
// table's period, when no hour of them lies inside the tide table.
std::string Text(const QDate& from, int days);

} // namespace GridTsv
