#include "HtmlText.h"

#include <QRegularExpression>

namespace HtmlText {

namespace {

// Only the body between the first "<body>" and the first "</body>" after it.
QString bodyOnly(const QString& html)
{
    const qsizetype b = html.indexOf(QLatin1String("<body>"), 0, Qt::CaseInsensitive);
    const qsizetype e = html.indexOf(QLatin1String("</body>"), 0, Qt::CaseInsensitive);
    if (b >= 0 && e >= 0 && b + 6 < e)
        return html.mid(b + 6, e - (b + 6));
    return html;
}

// Source line ends are only layout in HTML; paragraphs make the real ones.
void paragraphsToLines(QString& s)
{
    if (!s.contains(QLatin1String("<p>"), Qt::CaseInsensitive))
        return;
    s.replace(QChar('\n'), QChar(' '));
    s.replace(QLatin1String("<p>"), QLatin1String("\n"), Qt::CaseInsensitive);
}

// Replaces every run of three white-space characters by its first two until
// none is left. Each pass that matches shortens the text, so a pass that
// changes nothing ends the loop whatever the engine reports.
void collapseWhiteSpace(QString& s)
{
    static const QRegularExpression threeSpaces(QStringLiteral("(\\s\\s)\\s"));
    for (qsizetype before = -1; before != s.size();) {
        before = s.size();
        s.replace(threeSpaces, QStringLiteral("\\1"));
    }
}

} // namespace

QString Raw(const QString& html)
{
    static const QRegularExpression tag(QStringLiteral("<[^<>]+>"));
    QString s = bodyOnly(html);
    paragraphsToLines(s);
    s.replace(QLatin1String("&nbsp"), QLatin1String(" "), Qt::CaseInsensitive);
    s.replace(QLatin1String("<br/>"), QLatin1String("\n"), Qt::CaseInsensitive);
    s.replace(QLatin1String("</p>"), QLatin1String("\n"), Qt::CaseInsensitive);
    s.replace(tag, QString());
    s = s.trimmed();
    collapseWhiteSpace(s);
    return s;
}

} // namespace HtmlText
