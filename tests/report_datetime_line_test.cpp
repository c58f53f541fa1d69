/*
 * Checks that DateTimeLine keeps some locale texts as they are and replaces others with a fixed
 * numeric form built from the given time.
 */
#include <gtest/gtest.h>

#include "report/DateTimeLine.h"

using tavrix::report::DateTimeLine;

TEST(DateTimeLine, TheLocalesTextOrTheNumericForm) {
    // The fallback form pads day and month to two digits and uses a 24-hour clock.
    const tavrix::core::DateTime now{{2005, 3, 7}, 14, 5, 9};
    struct Case {
        const char* locale;
        const char* line;
    } cases[] = {
        {"7.03.2005 г. 14:05:09 ч.", "7.03.2005 г. 14:05:09 ч."},  // Bulgarian: kept
        {"3/7/05 2:05:09 PM EET", "3/7/05 2:05:09 PM EET"},
        {"7/3/05 2:05:09 μ.μ. EET", "07.03.2005 14:05:09"},      // Greek
        {"2005/03/07 14時05分09秒 JST", "07.03.2005 14:05:09"},  // Japanese
        {"\xFF 14:05", "07.03.2005 14:05:09"},  // not UTF-8: a legacy locale's bytes
        {"", "07.03.2005 14:05:09"},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTimeLine(c.locale, now), c.line) << c.locale;
}
