/*
 * Checks the query InformationPageUrl derives from an executable's path, with the host and fixed
 * parameters held constant.
 */
#include "character/InformationPage.h"

#include <gtest/gtest.h>

TEST(InformationPage, UrlEndsInTheExecutablesBaseName)
{
    struct Case {
        const char* path;
        const char* query;
    };
    // Directories and a final .exe are dropped, so /tmp/a.b.exe gives a.b. Reserved characters and
    // non-ASCII UTF-8 bytes become %XX.
    const Case cases[] = {
        {"/usr/bin/zelvano-player", "sn=zelvano-player"},
        {"/opt/Zelvano-Player.exe", "sn=Zelvano-Player"},
        {"/tmp/a.b.exe", "sn=a.b"},
        {"/home/u/my player", "sn=my%20player"},
        {"/home/u/a&b=c", "sn=a%26b%3Dc"},
        {"/home/u/x#frag?y", "sn=x%23frag%3Fy"},
        {"/home/u.d/plain", "sn=plain"},
        {"/home/u/ゼル", "sn=%E3%82%BC%E3%83%AB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InformationPageUrl("info.example.com", c.path),
                  std::string("http://info.example.com/info.php?pf=w&") + c.query)
            << c.path;
}
