// The plain text of a help entry's HTML, used to measure it for sizing.
#pragma once

#include <QString>

namespace HtmlText {

// Keeps the body, turns paragraphs and line breaks into line ends, drops
// every tag and leaves no run of more than two white-space characters.
QString Raw(const QString& html);

} // namespace HtmlText
