// --changes: the chart periods of whole local days as tab-separated text,
// the text the Day Plan window's Copy gives for one day.
#pragma once

#include <QDate>

#include <string>

namespace ChangesTsv {

// The periods of `days` local days from `from`. Throws CommandLine::Unavailable,
// naming the table's period, when no minute of them lies inside the tide table.
std::string Text(const QDate& from, int days);

} // namespace ChangesTsv
