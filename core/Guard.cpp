/*
 * Formats the texts a guard uses to report a caught exception, all derived from a Place's kind and
 * its owner, member and event strings. name gives the dotted place, and labelledLines gives the
 * labelled lines for that kind. The central and local forms combine the two. reportLocally shows
 * the local message through reporter() and then logs the local line.
 */
#include "Guard.h"

#include "RuntimeExceptionExtension.h"

namespace {
std::string str(std::string_view s)
{
    return std::string(s);
}
} // namespace

std::string Place::name() const
{
    switch (kind_) {
    case Kind::Control:
        // Only a control's name carries its event, as owner.member.event.
        return str(owner_) + "." + str(member_) + "." + str(event_);
    default:
        return str(owner_) + "." + str(member_);
    }
}

std::string Place::labelledLines() const
{
    switch (kind_) {
    case Kind::Module:
    case Kind::TypeNaming:
        return "MODULE: " + str(ownerLabel_) + "\nMETHOD: " + str(member_);
    case Kind::Class:
        return "CLASS: " + str(ownerLabel_) + "\nMETHOD: " + str(member_);
    case Kind::Window:
        return "WINDOW: " + str(ownerLabel_) + "\nMETHOD: " + str(member_);
    case Kind::Control:
        // A control's lines use owner_ and eventLine_, where the other kinds use ownerLabel_ and
        // event_.
        return "WINDOW: " + str(owner_) + "\nCONTROL: " + str(member_) + "\nEVENT: " + str(eventLine_);
    case Kind::AppOpen:
        return "EVENT HANDLER: " + str(owner_) + "\nEVENT NAME: " + str(event_);
    }
    // Reached only for a kind value that none of the cases names.
    return {};
}

std::string Place::centralContext() const
{
    return name() + "\n\n" + labelledLines();
}

std::string Place::centralLogLine() const
{
    return "Exception - " + name();
}

std::string Place::localMessage(const std::string& typeName) const
{
    std::string text = "Oops! " + name() + "\n" + labelledLines();
    // TypeNaming places leave the TYPE line out, and reportLocally passes an empty type for them.
    if (kind_ != Kind::TypeNaming)
        text += "\nTYPE: " + typeName;
    return text;
}

std::string Place::localLogLine() const
{
    switch (kind_) {
    case Kind::Control:
        return "Exception: " + name();
    case Kind::AppOpen:
        // Opening the app logs a fixed line that does not include the place name.
        return "Exception: App: Opening";
    default:
        return "Exception - " + name();
    }
}

namespace guard_detail {

void reportLocally(const Place& place, const std::exception& e)
{
    // Naming the class has its own guard, so it cannot recurse into this one.
    const std::string type
        = place.kind() == Place::Kind::TypeNaming ? std::string() : RuntimeExceptionExtension::Type(e);
    // The message box is shown first, and the log line is written after it.
    reporter().MessageBox(place.localMessage(type));
    reporter().DebugLog(place.localLogLine());
}

} // namespace guard_detail
