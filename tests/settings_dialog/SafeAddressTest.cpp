/*
 * Checks IsOpenableAddress against a table of inputs and expected answers. Only http and https
 * addresses with a host, and mailto with an address, pass, whatever the letter case of the scheme.
 * Other schemes, bare paths, schemeless hosts, empty input, leading blanks and embedded control
 * characters are all refused.
 */
#include "SafeAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(IsOpenableAddress, OnlyWebPagesAndMailMessages) {
    // Each row pairs an input with its expected answer, so adding a case means adding one line to
    // the table.
    const struct {
        const char* address;
        bool openable;
    } cases[] = {
        {"http://www.example.org/", true},
        {"http://www.example.org/a path?q=1#top", true},
        {"https://example.org", true},
        {"HTTP://EXAMPLE.ORG", true},
        {"HtTpS://example.org", true},
        {"http://user@host:8080/x", true},
        {"mailto:ada@example.org", true},
        {"MAILTO:ada@example.org?subject=Hi", true},
        // Other schemes and things that are not addresses at all.
        {"file:///etc/passwd", false},
        {"FILE:///bin/sh", false},
        {"/usr/bin/xterm", false},
        {"xterm", false},
        {"C:\\Windows\\notepad.exe", false},
        {"www.example.org", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/", false},
        {"smb://server/share", false},
        {"ssh://host", false},
        {"data:text/html,<b>x</b>", false},
        {"mailto", false},
        {"httpx://example.org", false},
        {"http:example.org", false},
        {"http:/example.org", false},
        // Web addresses need a host, mail messages an address.
        {"http://", false},
        {"https:///etc/passwd", false},
        {"http://?q", false},
        {"http://#x", false},
        {"mailto:", false},
        {"mailto: ada@example.org", false},
        // Text around the address.
        {"", false},
        {" http://example.org", false},
        {"http://example.org\n--option", false},
        {"http://example.org\r", false},
        {"http://exa\tmple.org", false},
        {"http://example.org\x7f", false},
    };
    // EXPECT_EQ rather than ASSERT_EQ lets one run report every wrong row; the quotes around the
    // printed address make leading blanks and trailing characters visible.
    for (const auto& c : cases) {
        EXPECT_EQ(IsOpenableAddress(c.address), c.openable) << '"' << c.address << '"';
    }
}

}  // namespace
