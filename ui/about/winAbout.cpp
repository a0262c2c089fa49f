#include "winAbout.h"

#include "AboutHtml.h"
#include "EdgeLocks.h"
#include "Guard.h"
#include "WindowFit.h"

#include <QPushButton>
#include <QTextBrowser>

namespace {

constexpr QSize kDesignSize(400, 250);
// Room beside the text area and growth allowed for a tall text, as in the
// plain message window.
constexpr int64_t kWidthMargin = 45;
constexpr double kEnlargement = 1.03;

} // namespace

winAbout::winAbout(const char* name, const QString& title, const AboutTexts::Document& document)
    : name_(name)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::WindowMaximizeButtonHint);
    setMinimumSize(300, 180);
    setMaximumSize(1000, 800);
    resize(kDesignSize);

    taAbout = new QTextBrowser(this);
    taAbout->setObjectName(QStringLiteral("taAbout"));
    taAbout->setGeometry(20, 20, 360, 175);
    // Selectable by mouse and keyboard for copying; the links open in the browser.
    taAbout->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
        | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    taAbout->setOpenExternalLinks(true);
    taAbout->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    taAbout->setHtml(AboutHtml::FromDocument(document));

    pbOK = new QPushButton(QStringLiteral("OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setGeometry(300, 210, 80, 20);
    pbOK->setDefault(true);
    connect(pbOK, &QPushButton::clicked, this, &winAbout::pbOK_Action);
    // The window opens with OK in focus, so Return or Space closes it; Tab goes to the text.
    pbOK->setFocus();

    using namespace EdgeLocks;
    locks_ = new EdgeLocker(this, kDesignSize);
    locks_->Lock(taAbout, Left | Top | Right | Bottom);
    locks_->Lock(pbOK, Right | Bottom);
}

QString winAbout::Text() const
{
    return taAbout->toPlainText();
}

void winAbout::AdjustWindowSize()
{
    centralGuard(Place::windowMethod(name_, "AdjustWindowSize"), [&] {
        WindowFit::SizeAndPlace(*this, WindowFit::BestWidth(Text(), kWidthMargin, kEnlargement));
        locks_->Apply();
    });
}

void winAbout::pbOK_Action()
{
    localGuard(Place::controlEvent(name_, "pbOK", "Action", "Pressed"), [&] { accept(); });
}
