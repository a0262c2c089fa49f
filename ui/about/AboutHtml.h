// An About document as the HTML its window shows: headings in bold, line
// breaks kept, every web address a link to itself.
#pragma once

#include "AboutTexts.h"

#include <QString>

namespace AboutHtml {

// The HTML of `document`: one paragraph per section.
QString FromDocument(const AboutTexts::Document& document);

// `text` escaped for HTML, with each web address made a link (a full stop,
// comma or closing parenthesis after an address ends it).
QString Linked(const QString& text);

} // namespace AboutHtml
