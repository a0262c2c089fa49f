/*
 * Turns an About document into HTML for a rich-text view: FromDocument makes each section a
 * paragraph with an optional bold heading, and Linked escapes the body and turns web addresses
 * into anchors.
 */
#include "AboutHtml.h"

#include <QRegularExpression>

namespace AboutHtml {

QString Linked(const QString& text)
{
    // An address ends before whitespace, parentheses, angle brackets or quotes, and its last
    // character may not be a full stop, comma, semicolon or colon, which then stay as text.
    static const QRegularExpression address(QStringLiteral(R"(https?://[^\s()<>"]*[^\s()<>".,;:])"));
    QString html;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& m : address.globalMatch(text)) {
        html += text.mid(done, m.capturedStart() - done).toHtmlEscaped();
        const QString url = m.captured().toHtmlEscaped();
        html += QStringLiteral("<a href=\"%1\">%1</a>").arg(url);
        done = m.capturedEnd();
    }
    html += text.mid(done).toHtmlEscaped();
    // Line feeds become <br> only after escaping, so the inserted tags are not escaped themselves.
    return html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QString FromDocument(const AboutTexts::Document& document)
{
    QString html;
    for (const AboutTexts::Section& s : document) {
        html += QStringLiteral("<p>");
        if (!s.heading.empty())
            html += QStringLiteral("<b>%1</b><br>").arg(QString::fromStdString(s.heading).toHtmlEscaped());
        html += Linked(QString::fromStdString(s.body)) + QStringLiteral("</p>");
    }
    return html;
}

} // namespace AboutHtml
