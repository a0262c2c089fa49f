// A GoogleTest fixture for one zone and locale: TZ, ICU's default locale, the
// compiled-in tide table and a recording reporter that must stay silent.
#pragma once

#include "LocaleDateFormat.h"
#include "PdfTestSupport.h"
#include "RecordingReporter.h"
#include "ZoneCases.h"

#include <gtest/gtest.h>

#include <memory>

template <class Param>
class ZoneFixture : public testing::TestWithParam<Param> {
protected:
    void Use(const char* zone, const char* locale)
    {
        zone_ = std::make_unique<ScopedTimeZone>(zone);
        LocaleDateFormat::SetLocale(locale);
    }
    void TearDown() override
    {
        for (const RecordedMessage& m : recording_.recorder.messages)
            ADD_FAILURE() << "unexpected report: " << m.text;
        LocaleDateFormat::SetLocale("en_US");
    }

private:
    RecordingScope recording_;
    PdfTest::PublishedTable table_;
    std::unique_ptr<ScopedTimeZone> zone_;
};

inline void PrintTo(const Zones::ZoneLocale& c, std::ostream* out)
{
    *out << c.zone << " " << c.locale;
}
