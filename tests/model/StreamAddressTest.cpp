#include "model/StreamAddress.h"

#include <gtest/gtest.h>

namespace sonavel {
namespace {

TEST(StreamAddress, AddressesOfStreamsArePlayedAsTheyStandWithoutTheBlanksAround)
{
    for (const char* link : {"http://radio.example/stream.mp3", "HTTPS://radio.example:8443", "rtsp://10.0.0.1/a",
             "rtmp://r/app", "mms://r", "http://user:pass@radio.example:8000/;stream", "http://[::1]:8000/x",
             "http://radio.example?a=b c#d", "http://zürich.example/straße"})
        EXPECT_EQ(usableStreamAddress(link), Text(link));
    EXPECT_EQ(usableStreamAddress(" \thttp://radio.example/ \r\n"), Text("http://radio.example/"));
}

TEST(StreamAddress, NothingElseReachesThePlayer)
{
    for (const char* link : {"", " ", "radio.example/stream", "//radio.example/", "http:", "http:/radio.example",
             "http://", "http:///etc/passwd", "http://:80/", "http://user@/", "http://user@:80", "http://[]/",
             "http://[::1/", "http://?a", "http://#a", "http://a b/", "http://a\\b/", "http://\\\\host/",
             "file:///etc/passwd", "FILE://host/etc/passwd", "/etc/passwd", "ftp://h/x", "edl://http://h/",
             "lavf://http://h/", "memory://x", "fd://3", "ytdl://x", "av://lavfi:sine", "httpx://h/", "xhttp://h/",
             "-http://h/", "--script=x http://h/", "http://h/\nloadfile /etc/passwd", "http://h/\x01", "http://h/\x7F",
             "http://h/\xFF", "javascript:alert(1)//http://h/"})
        EXPECT_TRUE(usableStreamAddress(link).isAbsent()) << link;
    EXPECT_TRUE(usableStreamAddress(Text()).isAbsent());
    EXPECT_TRUE(usableStreamAddress(Text(std::string("http://h/\0x", 11))).isAbsent());
    const std::string longest = "http://h/" + std::string(maxAddressLength - 9, 'x');
    EXPECT_EQ(usableStreamAddress(longest), Text(longest));
    EXPECT_TRUE(usableStreamAddress(longest + "x").isAbsent());
}

TEST(StreamAddress, AHostIsNamedWithoutWhatStandsAroundIt)
{
    for (const char* link :
        {"http://radio.example", "https://radio.example:8443/a@b:c/d", "http://u:p@radio.example/x"})
        EXPECT_EQ(hostOfStreamAddress(link), Text("radio.example"));
    EXPECT_EQ(hostOfStreamAddress("http://[::1]:8000/x"), Text("[::1]"));
    for (const char* link : {"", "radio.example", "http://", "http:///x", "http://:80"})
        EXPECT_TRUE(hostOfStreamAddress(link).isAbsent()) << link;
}

TEST(StreamAddress, NobodyElseReadsTheUserInformation)
{
    const std::pair<const char*, const char*> cases[] = {
        {"http://radio.example/a", "http://radio.example/a"},
        {"HTTPS://user:secret@radio.example:8443", "HTTPS://radio.example:8443"},
        {"http://user:se@cr@et@radio.example/", "http://radio.example/"},
        {"http://us%40er:s%3Aecret@radio.example/", "http://radio.example/"},
        {"http://user:sec ret@[::1]:8000/x", "http://[::1]:8000/x"},
        {"http://user@[fe80::1%25eth0]/x", "http://[fe80::1%25eth0]/x"},
        {"http://@radio.example/", "http://radio.example/"},
        {"http://radio.example/a@b:c/d", "http://radio.example/a@b:c/d"},
        {"http://radio.example?to=u:p@host", "http://radio.example?to=u:p@host"},
        {"http://user:secret@radio.example/a@b?c@d#e@f", "http://radio.example/a@b?c@d#e@f"},
        {"user:secret@radio.example/a@b", "radio.example/a@b"},
        {"//user:secret@radio.example", "//radio.example"},
        {"http:/user:secret@radio.example", "http:/radio.example"},
        {" http://user:secret@radio.example ", " http://radio.example "},
        {"user:secret@radio.example/p?u=http://x/", "radio.example/p?u=http://x/"},
        {"user:secret@radio.example:/x", "radio.example:/x"},
        {"radio.example/p?u=http://a@b/", "radio.example/p?u=http://a@b/"},
        {"http://user:sec/ret@radio.example/a@b", "http://radio.example/a@b"},
        {"http://user:sec?ret@radio.example:80/a@b", "http://radio.example:80/a@b"},
        {"http://user:s/e@c:r/et@radio.example/", "http://radio.example/"},
        {"http://user:sec/ret@[::1]:80/a@b", "http://[::1]:80/a@b"},
        {"user:sec/ret@radio.example/", "radio.example/"},
        {"http://user:sec/ret", "http://user:sec/ret"},
        {"http://radio.example:8000/a@b", "http://radio.example:8000/a@b"},
        {"http://[::1]:8000?a@b", "http://[::1]:8000?a@b"},
        {"file:///music/a@b", "file:///music/a@b"},
        {"", ""},
    };
    for (const auto& [address, shown] : cases)
        EXPECT_EQ(withoutUserInformation(address), Text(shown)) << address;
    EXPECT_TRUE(withoutUserInformation(Text()).isAbsent());
}

} // namespace
} // namespace sonavel
