// The exception guards every method wears, and the place descriptor that
// renders their texts. A method body becomes one line:
//
//     return centralGuard(Place::classMethod("Int1Dou1Array", "Get1"), [&] { ... });
//
// The central guard hands a caught exception to the central handler (a report
// window); the local guard shows a modal message box itself. Either way the
// method then returns its result type's zero value and the program goes on.
// Only the standard exception family is caught.
#pragma once

#include "Reporting.h"

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

// Where a guard sits. Holds string literals only; texts are built on failure.
class Place {
public:
    enum class Kind { Module, Class, Window, Control, AppOpen, TypeNaming };

    static constexpr Place moduleMethod(std::string_view module, std::string_view method)
    {
        return Place(Kind::Module, module, method, {}, {}, module);
    }
    // A module whose "MODULE: " line carries another label than its name.
    static constexpr Place moduleMethod(std::string_view module, std::string_view method, std::string_view moduleLabel)
    {
        return Place(Kind::Module, module, method, {}, {}, moduleLabel);
    }
    static constexpr Place classMethod(std::string_view cls, std::string_view method)
    {
        return Place(Kind::Class, cls, method, {}, {}, cls);
    }
    static constexpr Place windowMethod(std::string_view window, std::string_view method)
    {
        return Place(Kind::Window, window, method, {}, {}, window);
    }
    // A control's event handler; the event on the first line and on the
    // "EVENT: " line may be different literals in the local form.
    static constexpr Place controlEvent(std::string_view window, std::string_view control, std::string_view event)
    {
        return Place(Kind::Control, window, control, event, event, window);
    }
    static constexpr Place controlEvent(
        std::string_view window, std::string_view control, std::string_view firstLineEvent, std::string_view eventLine)
    {
        return Place(Kind::Control, window, control, firstLineEvent, eventLine, window);
    }
    static constexpr Place appOpen() { return Place(Kind::AppOpen, "App", "Open", "Opening", {}, "App"); }
    // The guard of the function that names exception classes (it has no TYPE line).
    static constexpr Place typeNaming()
    {
        return Place(Kind::TypeNaming, "RuntimeExceptionExtension", "Type", {}, {}, "RuntimeExceptionExtension");
    }

    // "Help.ShowHelp", "winMain.pbHelp.Action", ...
    std::string name() const;
    // The central guard's context message: the name, an empty line, labelled lines.
    std::string centralContext() const;
    std::string centralLogLine() const;
    // The local guard's message box text, ending with "TYPE: " + typeName.
    std::string localMessage(const std::string& typeName) const;
    std::string localLogLine() const;

    Kind kind() const { return kind_; }

private:
    constexpr Place(Kind kind, std::string_view owner, std::string_view member, std::string_view event,
        std::string_view eventLine, std::string_view ownerLabel)
        : kind_(kind)
        , owner_(owner)
        , member_(member)
        , event_(event)
        , eventLine_(eventLine)
        , ownerLabel_(ownerLabel)
    {
    }
    std::string labelledLines() const;

    Kind kind_;
    std::string_view owner_; // module, class or window
    std::string_view member_; // method or control
    std::string_view event_; // event on the first line (control handlers)
    std::string_view eventLine_; // event on the "EVENT: " line
    std::string_view ownerLabel_;
};

namespace guard_detail {
template <class R>
R zeroValue()
{
    if constexpr (std::is_void_v<R>)
        return;
    else
        return R {};
}
void reportLocally(const Place& place, const std::exception& e);
} // namespace guard_detail

template <class Body>
auto centralGuard(const Place& place, Body&& body) -> std::invoke_result_t<Body>
{
    using R = std::invoke_result_t<Body>;
    try {
        return body();
    } catch (const std::exception& e) {
        if (!reporter().HandleException(e, place.centralContext()))
            throw;
        reporter().DebugLog(place.centralLogLine());
    }
    return guard_detail::zeroValue<R>();
}

template <class Body>
auto localGuard(const Place& place, Body&& body) -> std::invoke_result_t<Body>
{
    using R = std::invoke_result_t<Body>;
    try {
        return body();
    } catch (const std::exception& e) {
        guard_detail::reportLocally(place, e);
    }
    return guard_detail::zeroValue<R>();
}
