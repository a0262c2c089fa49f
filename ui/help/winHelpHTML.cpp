/*
 * Builds and shows the HTML help dialog. Every constructor first calls createControls, which makes
 * the text browser, the Done button and the edit shortcuts, so HV_Help exists before anything uses
 * it. PrepareAndShowWindowHTML stores the HTML and reduces it to plain text through
 * RawTextFromHTML. It then sizes the window from that text, loads the HTML and blocks in a modal
 * loop until Done calls accept. The two opening constructors run the same size-then-show sequence
 * from a file or from a string. Each body runs inside localGuard, tagged with the window and
 * method it comes from.
 */
#include "winHelpHTML.h"

#include "Guard.h"
#include "HelpWindowFrame.h"
#include "HtmlText.h"
#include "ModalShow.h"
#include "Reporting.h"
#include "SizingEnvironment.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include <stdexcept>

namespace {

// Upper limit in bytes for the file constructor, which refuses sizes strictly above it: 500,000
// bytes load, 500,001 get a message instead.
constexpr qint64 kLargestFile = 500000;

const std::string kNotCalled = "I do not think this code is ever called. Am I wrong?";
const std::string kBadFile
    = "winHelpHTML.Constructor passed a folderItem that does not work. Your code should not do this.";

std::string tooLargeMessage(qint64 bytes)
{
    // Bytes become kilobytes of 1000 in the shortest exact decimal form, so 612345 bytes reads as
    // 612.345 and 600000 as 600.
    const QString kilobytes = QString::number(static_cast<double>(bytes) / 1000.0, 'g', QLocale::FloatingPointShortest);
    return "Files of this size " + kilobytes.toStdString()
        + " (kilobytes) not expected by Constructor of the winHelpHTML window";
}

QString readWholeFile(const QFileInfo& file)
{
    QFile f(file.filePath());
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read " + file.filePath().toStdString());
    // Reads the whole file as UTF-8; the only caller checks the file's size against kLargestFile
    // before calling.
    return QString::fromUtf8(f.readAll());
}

} // namespace

// Controls only; the window is filled and shown later through PrepareAndShowWindowHTML.
winHelpHTML::winHelpHTML(QWidget* parent)
    : QDialog(parent)
{
    createControls();
}

winHelpHTML::winHelpHTML(const QString& name, const QFileInfo& file, QWidget* parent)
    : QDialog(parent)
{
    createControls();
    localGuard(Place::windowMethod("winHelpHTML", "Constructor"), [&] {
        reporter().MessageBox(kNotCalled);
        setWindowTitle(QStringLiteral("HELP: ") + name);
        // built turns true only after the file has loaded and been sized, so the two message
        // returns, or a throw from readWholeFile, leave it false.
        built = false;
        if (!file.exists() || file.isDir())
            return reporter().MessageBox(kBadFile);
        if (file.size() > kLargestFile)
            return reporter().MessageBox(tooLargeMessage(file.size()));
        // The browser loads the file by its URL, so relative links and images resolve against the
        // file's folder; the text used for sizing comes from a second, direct read.
        HV_Help->setSource(QUrl::fromLocalFile(file.absoluteFilePath()), QTextDocument::HtmlResource);
        AdjustWindowSizeHelpHTML(RawTextFromHTML(readWholeFile(file)), 0, 0);
        built = true;
        ModalShow::Exec(*this);
    });
}

winHelpHTML::winHelpHTML(const QString& title, const QString& html, QWidget* parent)
    : QDialog(parent)
{
    createControls();
    localGuard(Place::windowMethod("winHelpHTML", "Constructor"), [&] {
        reporter().MessageBox(kNotCalled);
        setWindowTitle(QStringLiteral("HELP: ") + title);
        // The string form has no existence or size checks and leaves built at its default of true.
        HV_Help->setHtml(html);
        AdjustWindowSizeHelpHTML(RawTextFromHTML(html), 0, 0);
        ModalShow::Exec(*this);
    });
}

void winHelpHTML::createControls()
{
    // HV_Help is created first because HelpWindowFrame::Build lays it out and returns the Done
    // button that is then wired to pbDone_Pressed.
    HV_Help = new QTextBrowser(this);
    HV_Help->setObjectName(QStringLiteral("HV_Help"));
    // Clicked links are not followed, so the browser never navigates away from the entry it was
    // given.
    HV_Help->setOpenLinks(false);
    HelpWindowFrame::MakeReadOnly(*HV_Help);
    pbDone = HelpWindowFrame::Build(*this, *HV_Help, QStringLiteral("Show HTML Help"));
    connect(pbDone, &QPushButton::clicked, this, &winHelpHTML::pbDone_Pressed);
    addEditShortcuts();
}

// Each entry pairs an object name, a platform-standard key and a member slot; each action is added
// to the dialog itself, so its shortcut fires while this window is active.
void winHelpHTML::addEditShortcuts()
{
    const struct {
        const char* name;
        QKeySequence::StandardKey key;
        void (winHelpHTML::*command)();
    } commands[] = {
        { "EditCut", QKeySequence::Cut, &winHelpHTML::EditCut },
        { "EditCopy", QKeySequence::Copy, &winHelpHTML::EditCopy },
        { "EditPaste", QKeySequence::Paste, &winHelpHTML::EditPaste },
        { "EditClear", QKeySequence::Delete, &winHelpHTML::EditClear },
        { "EditSelectAll", QKeySequence::SelectAll, &winHelpHTML::EditSelectAll },
    };
    for (const auto& c : commands) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(c.name));
        action->setShortcut(c.key);
        connect(action, &QAction::triggered, this, c.command);
        addAction(action);
    }
}

void winHelpHTML::PrepareAndShowWindowHTML(const QString& content, const QString& title, int width, int height)
{
    localGuard(Place::windowMethod("winHelpHTML", "PrepareAndShowWindowHTML"), [&] {
        contentHTML = content;
        justTextHTML = RawTextFromHTML(contentHTML);
        // Sizing uses the plain text kept in justTextHTML and runs before the HTML is set on the
        // viewer.
        AdjustWindowSizeHelpHTML(justTextHTML, width, height);
        setWindowTitle(title);
        HV_Help->setHtml(contentHTML);
        ModalShow::Exec(*this);
    });
}

void winHelpHTML::AdjustWindowSizeHelpHTML(const QString& text, int width, int height)
{
    localGuard(Place::windowMethod("winHelpHTML", "AdjustWindowSizeHelpHTML"), [&] {
        // Helvetica 14, the measure the message windows use too.
        HelpWindowFrame::SizeAndPlace(*this, text, SizingEnvironment::WrappedHeight, width, height);
    });
}

QString winHelpHTML::RawTextFromHTML(const QString& html)
{
    // Static, so text can be extracted without a window; on failure the guard's result is
    // returned, which the header describes as empty.
    return localGuard(Place::windowMethod("winHelpHTML", "RawTextFromHTML"), [&] { return HtmlText::Raw(html); });
}

// The viewer is read-only: Cut, Paste and Delete change nothing in it.
void winHelpHTML::EditCut()
{
    localGuard(Place::windowMethod("winHelpHTML", "EditCut"), [&] { HV_Help->cut(); });
}

void winHelpHTML::EditCopy()
{
    localGuard(Place::windowMethod("winHelpHTML", "EditCopy"), [&] { HV_Help->copy(); });
}

void winHelpHTML::EditPaste()
{
    localGuard(Place::windowMethod("winHelpHTML", "EditPaste"), [&] { HV_Help->paste(); });
}

void winHelpHTML::EditClear()
{
    localGuard(Place::windowMethod("winHelpHTML", "EditClear"), [&] {
        if (!HV_Help->isReadOnly())
            HV_Help->textCursor().removeSelectedText();
    });
}

void winHelpHTML::EditSelectAll()
{
    localGuard(Place::windowMethod("winHelpHTML", "EditSelectAll"), [&] { HV_Help->selectAll(); });
}

void winHelpHTML::pbDone_Pressed()
{
    localGuard(Place::controlEvent("winHelpHTML", "pbDone", "Pressed"), [&] {
        // NoteSizeIfAltDown runs while the window still has its current size; accept then ends the
        // modal loop, so the method that showed the window returns.
        HelpWindowFrame::NoteSizeIfAltDown(*this);
        accept();
    });
}
