/*
 * Checks how the guard wrappers turn a thrown standard exception into texts, message boxes and log
 * lines. A parameterised suite compares the four texts that each Place factory builds. The
 * remaining tests run centralGuard and localGuard around throwing lambdas inside a RecordingScope,
 * whose recorder captures every message box and log line. They check the zero values returned
 * after a failure, results passed straight through, a rethrow when the recorder declines, and
 * exceptions outside std::exception escaping both guards. The last two tests cover
 * ErrorHandling::ReportText and RuntimeExceptionExtension::Type on their own.
 */
#include "Guard.h"
#include "RecordingReporter.h"
#include "RuntimeExceptionExtension.h"

#include <gtest/gtest.h>

#include <system_error>

namespace {

// Expected texts for one Place; `name` becomes the test's suffix through the naming lambda at the
// end of the instantiation.
struct ContextCase {
    const char* name;
    Place place;
    std::string central;
    std::string centralLog;
    std::string local; // message box text for an std::out_of_range
    std::string localLog;
};

class GuardTexts : public testing::TestWithParam<ContextCase> {};

TEST_P(GuardTexts, CentralAndLocalForms)
{
    const auto& c = GetParam();
    EXPECT_EQ(c.place.centralContext(), c.central);
    EXPECT_EQ(c.place.centralLogLine(), c.centralLog);
    // The type name passed here comes back as a final "TYPE:" line in every case except
    // Place::typeNaming, whose expected local text stops after the METHOD line.
    EXPECT_EQ(c.place.localMessage("std::out_of_range"), c.local);
    EXPECT_EQ(c.place.localLogLine(), c.localLog);
}

// The cases fix several differences between factories. The optional third argument of moduleMethod
// changes only the MODULE label, not the dotted name. A fourth argument to controlEvent changes
// only the EVENT line ("Pressed"), while the dotted name keeps the third ("Action"). The local log
// line uses "Exception:" for control events and the app, and "Exception -" everywhere else.
INSTANTIATE_TEST_SUITE_P(Guard, GuardTexts,
    testing::Values(ContextCase { "ModuleMethod", Place::moduleMethod("Help", "ShowHelp"),
                        "Help.ShowHelp\n\nMODULE: Help\nMETHOD: ShowHelp", "Exception - Help.ShowHelp",
                        "Oops! Help.ShowHelp\nMODULE: Help\nMETHOD: ShowHelp\nTYPE: std::out_of_range",
                        "Exception - Help.ShowHelp" },
        ContextCase { "ModuleWithOtherLabel", Place::moduleMethod("RtrnBoolean", "rbIsEven", "ReturnBoolean"),
            "RtrnBoolean.rbIsEven\n\nMODULE: ReturnBoolean\nMETHOD: rbIsEven", "Exception - RtrnBoolean.rbIsEven",
            "Oops! RtrnBoolean.rbIsEven\nMODULE: ReturnBoolean\nMETHOD: rbIsEven\nTYPE: std::out_of_range",
            "Exception - RtrnBoolean.rbIsEven" },
        ContextCase { "ClassMethod", Place::classMethod("Int1Dou1Array", "AddRow"),
            "Int1Dou1Array.AddRow\n\nCLASS: Int1Dou1Array\nMETHOD: AddRow", "Exception - Int1Dou1Array.AddRow",
            "Oops! Int1Dou1Array.AddRow\nCLASS: Int1Dou1Array\nMETHOD: AddRow\nTYPE: std::out_of_range",
            "Exception - Int1Dou1Array.AddRow" },
        ContextCase { "WindowMethod", Place::windowMethod("winMain", "UpdateListBox"),
            "winMain.UpdateListBox\n\nWINDOW: winMain\nMETHOD: UpdateListBox", "Exception - winMain.UpdateListBox",
            "Oops! winMain.UpdateListBox\nWINDOW: winMain\nMETHOD: UpdateListBox\nTYPE: std::out_of_range",
            "Exception - winMain.UpdateListBox" },
        ContextCase { "ControlEvent", Place::controlEvent("winMain", "pbHelp", "Action"),
            "winMain.pbHelp.Action\n\nWINDOW: winMain\nCONTROL: pbHelp\nEVENT: Action",
            "Exception - winMain.pbHelp.Action",
            "Oops! winMain.pbHelp.Action\nWINDOW: winMain\nCONTROL: pbHelp\nEVENT: Action\nTYPE: std::out_of_range",
            "Exception: winMain.pbHelp.Action" },
        ContextCase { "ControlEventTwoLiterals", Place::controlEvent("winLogicError", "pbDone", "Action", "Pressed"),
            "winLogicError.pbDone.Action\n\nWINDOW: winLogicError\nCONTROL: pbDone\nEVENT: Pressed",
            "Exception - winLogicError.pbDone.Action",
            "Oops! winLogicError.pbDone.Action\nWINDOW: winLogicError\nCONTROL: pbDone\nEVENT: Pressed\nTYPE: "
            "std::out_of_range",
            "Exception: winLogicError.pbDone.Action" },
        ContextCase { "AppOpen", Place::appOpen(), "App.Open\n\nEVENT HANDLER: App\nEVENT NAME: Opening",
            "Exception - App.Open", "Oops! App.Open\nEVENT HANDLER: App\nEVENT NAME: Opening\nTYPE: std::out_of_range",
            "Exception: App: Opening" },
        ContextCase { "TypeNaming", Place::typeNaming(),
            "RuntimeExceptionExtension.Type\n\nMODULE: RuntimeExceptionExtension\nMETHOD: Type",
            "Exception - RuntimeExceptionExtension.Type",
            "Oops! RuntimeExceptionExtension.Type\nMODULE: RuntimeExceptionExtension\nMETHOD: Type",
            "Exception - RuntimeExceptionExtension.Type" }),
    [](const auto& info) { return std::string(info.param.name); });

// After a failure, centralGuard returns a value-initialised result of the body's type: 0, 0.0, "",
// false and an empty shared_ptr. Each of the five failures adds exactly one message and one log
// line.
TEST(Guard, CentralGuardReportsAndReturnsZeroValues)
{
    RecordingScope scope;
    const Place place = Place::moduleMethod("Test", "Body");
    auto fail = [] { throw std::runtime_error("boom"); };
    EXPECT_EQ(centralGuard(place,
                  [&]() -> int64_t {
                      fail();
                      return 5;
                  }),
        0);
    EXPECT_EQ(centralGuard(place,
                  [&]() -> double {
                      fail();
                      return 5.0;
                  }),
        0.0);
    EXPECT_EQ(centralGuard(place,
                  [&]() -> std::string {
                      fail();
                      return "x";
                  }),
        "");
    EXPECT_FALSE(centralGuard(place, [&]() -> bool {
        fail();
        return true;
    }));
    EXPECT_EQ(centralGuard(place,
                  [&]() -> std::shared_ptr<int> {
                      fail();
                      return std::make_shared<int>(1);
                  }),
        nullptr);
    EXPECT_EQ(scope.recorder.messages.size(), 5u);
    EXPECT_EQ(scope.recorder.log.size(), 5u);
    // The central report is laid out as "<type> in <dotted name>", then a blank line, the context
    // lines and the TYPE line. It ends with ERROR CODE, which is 0 for an exception that is not a
    // system_error, and ERROR MESSAGE, which is what().
    EXPECT_EQ(scope.recorder.messages[0].text,
        "std::runtime_error in Test.Body\n\nMODULE: Test\nMETHOD: Body\nTYPE: std::runtime_error\n"
        "ERROR CODE: 0\nERROR MESSAGE: boom");
}

TEST(Guard, CentralGuardPassesResultsThrough)
{
    RecordingScope scope;
    // A body that returns normally leaves no trace: its value comes back unchanged, with no
    // message and no log line.
    EXPECT_EQ(centralGuard(Place::moduleMethod("T", "M"), [] { return 42; }), 42);
    EXPECT_TRUE(scope.recorder.messages.empty());
    EXPECT_TRUE(scope.recorder.log.empty());
}

TEST(Guard, CentralGuardRethrowsWhenTheHandlerDeclines)
{
    RecordingScope scope;
    // The recorder declines the report, so centralGuard throws the original exception again and
    // writes no log line for it.
    scope.recorder.handleResult = false;
    EXPECT_THROW(centralGuard(Place::moduleMethod("T", "M"), [] { throw std::logic_error("x"); }), std::logic_error);
    EXPECT_TRUE(scope.recorder.log.empty());
}

TEST(Guard, LocalGuardShowsItsOwnMessageBoxAndLogs)
{
    RecordingScope scope;
    // The local guard shows its own "Oops!" text in a message box whose third field is empty, and
    // returns false for a bool body.
    const auto result = localGuard(
        Place::moduleMethod("FileTools", "StringToFile"), []() -> bool { throw std::out_of_range("bad"); });
    EXPECT_FALSE(result);
    ASSERT_EQ(scope.recorder.messages.size(), 1u);
    EXPECT_EQ(scope.recorder.messages[0],
        (RecordedMessage { "MessageBox",
            "Oops! FileTools.StringToFile\nMODULE: FileTools\nMETHOD: StringToFile\nTYPE: "
            "std::out_of_range",
            "" }));
    EXPECT_EQ(scope.recorder.log, (std::vector<std::string> { "Exception - FileTools.StringToFile" }));
}

TEST(Guard, ExceptionsOutsideTheStandardFamilyPassThrough)
{
    RecordingScope scope;
    // A thrown int is not a std::exception, so neither guard catches it.
    EXPECT_THROW(centralGuard(Place::moduleMethod("T", "M"), [] { throw 7; }), int);
    EXPECT_THROW(localGuard(Place::moduleMethod("T", "M"), [] { throw 7; }), int);
}

TEST(ErrorReport, NumbersComeFromSystemErrorsAndKeepTheirSign)
{
    // The code of a system_error keeps its sign in the report: -5 is printed as "-5". ERROR
    // MESSAGE is only searched for as a substring, so what() may add text after "denied".
    const std::system_error negative(std::error_code(-5, std::generic_category()), "denied");
    const std::string text = ErrorHandling::ReportText(negative, "A.B\n\nMODULE: A\nMETHOD: B");
    EXPECT_EQ(text.substr(0, text.find('\n')), "std::system_error in A.B");
    EXPECT_NE(text.find("\nTYPE: std::system_error\nERROR CODE: -5\nERROR MESSAGE: denied"), std::string::npos);

    const std::runtime_error empty("");
    // An empty what() still yields the ERROR MESSAGE label, with nothing after it.
    EXPECT_TRUE(ErrorHandling::ReportText(empty, "A.B").ends_with("\nERROR CODE: 0\nERROR MESSAGE: "));
}

TEST(RuntimeExceptionExtension, NamesTheMostDerivedClass)
{
    // A local class has no portable printed name, so the test only looks for "Custom" inside the
    // result; the standard type gets an exact comparison.
    struct Custom : std::runtime_error {
        Custom()
            : std::runtime_error("c")
        {
        }
    };
    // The reference's static type is std::exception, bound to a temporary whose lifetime it
    // extends, so the lookup must use the dynamic type.
    const std::exception& e = Custom();
    EXPECT_NE(RuntimeExceptionExtension::Type(e).find("Custom"), std::string::npos);
    EXPECT_EQ(RuntimeExceptionExtension::Type(std::out_of_range("x")), "std::out_of_range");
}

} // namespace
