#include "tools/ListFormats.h"

#include "storage/StationListCodec.h"
#include "support/ParsedListText.h"
#include "tools/ListCheck.h"

#include <gtest/gtest.h>

namespace sonavel {
namespace {

using test::placesOf;
using test::stationsOf;
using Case = test::ReadListCase;

void expectReads(const std::vector<Case>& cases, ListFormat format)
{
    for (const Case& row : cases) {
        SCOPED_TRACE(row.bytes);
        const auto list = parseList(row.bytes, format);
        ASSERT_TRUE(list);
        EXPECT_EQ(stationsOf(*list), row.stations);
        EXPECT_EQ(placesOf(list->diagnostics), row.diagnostics);
        for (const Diagnostic& diagnostic : list->diagnostics)
            EXPECT_TRUE(isValidUtf8(diagnostic.what)) << diagnostic.what;
    }
}

TEST(ListFormats, AListTextIsReadAsThePlayerDoesWhateverWroteItAndWhatThatCostsIsTold)
{
    expectReads(
        {
            {"", {}},
            {"radio;link\r", {}},
            {"radio;link\rA;a\rB;b\r", {"A=a", "B=b"}},
            {"A;a\rB;b", {"A=a", "B=b"}},
            {"A;a\r\r-;x\rlink;x\r;x\rno separator\rradio;link\r", {"A=a"}, "2 3! 4! 5! 6! 7!"},
            {"A;a;more\rB;b;\rC;\r", {"A=a", "B=b", "C="}, "1! 2!"},
            {"A;a\rB\nC;b\r\nD;c\r", {"A=a", "B\nC=b", "\nD=c"}},
            // Of other programs, read as they were meant.
            {"\xEF\xBB\xBFradio;link\rA;a\r", {"A=a"}, "*"},
            {"radio;link\nA;a\nB;b\n", {"A=a", "B=b"}, "*"},
            {"radio;link\r\nA;a\r\nB;b\r\n", {"A=a", "B=b"}, "*"},
            {"Z\xFCrich;a\rZ\xC3\xBCrich;b\r", {"Zürich=a", "Zürich=b"}, "* 1!"},
            {"\xEF\xBB\xBF\xDC;a\nB;b", {"Ü=a", "B=b"}, "* * * 1!"},
            {std::string("A\0B;a\r", 6), {std::string("A\0B=a", 5)}},
        },
        ListFormat::Csv);
}

TEST(ListFormats, JsonGivesAStationForEachMemberWhoseValueIsAName)
{
    expectReads(
        {
            {"{}", {}},
            {R"({"http://b.example/": "B", "http://a.example/": "A\n", "http://b.example/": "B again"})",
                {"B=http://b.example/", "A\n=http://a.example/", "B again=http://b.example/"}},
            {R"({"a": 1, "b": null, "c": {"x": "y", "z": [1, {}]}, "d": ["x"], "e": true, "f": 1.5, "g": "G"})",
                {"G=g"}, "1! 2! 3! 4! 5! 6!"},
            {R"({"http://a.example/;x": "A;\r", "http://b.example/": "-", "-": ""})",
                {"A=http://a.example/x", "b.example=http://b.example/"}, "1! 1! 2! 3!"},
            {"\xEF\xBB\xBF{\"a\": \"A\"}", {"A=a"}},
        },
        ListFormat::Json);
}

TEST(ListFormats, WhatIsNotOfAFormatIsNoEmptyList)
{
    for (const std::string& bytes :
        {std::string(), std::string("{"), std::string("[]"), std::string("\"a\""), std::string("1"),
            std::string("{\"a\": \"\xFF\"}"), std::string("{} {}"), std::string(1'000'000, '['), std::string("A;a\r")})
        EXPECT_FALSE(parseList(bytes, ListFormat::Json)) << bytes.substr(0, 20);
    for (const char* bytes : {"", "A;a\r", "yCHhQV+4mfw55E8WfFF6", "yCHhQV+4mfw55E8WfFF64A==", "\xFF"})
        EXPECT_FALSE(parseList(bytes, ListFormat::Rdb)) << bytes;
}

TEST(ListFormats, ADatabaseIsReadExactlyAsThePlayerReadsIt)
{
    const auto encrypted = [](const char* text) { return encodeStationList(text).string(); };
    expectReads(
        {{"yCHhQV+4mfw55E8WfFF64Q==\n", {"Alpha=a", "Beta=b"}}, {encrypted(""), {}},
            {encrypted("radio;link\rA;a\r\nB;b\r"), {"A=a", "\nB=b"}}, {encrypted("A;a\nB;b\n"), {"A=a\nB"}, "1!"}},
        ListFormat::Rdb);
}

TEST(ListFormats, TheContentTellsWhatNoExtensionDoes)
{
    const std::vector<std::pair<std::string, ListFormat>> cases{{"", ListFormat::Csv},
        {"radio;link\rA;http://a/\r", ListFormat::Csv}, {"#1 Hits;http://a/\r", ListFormat::Csv},
        {"{Braces};http://a/\r", ListFormat::Csv}, {"yCHhQV+4mfw55E8WfFF64Q==", ListFormat::Rdb},
        {"yCHhQV+4mfw5\r\n5E8WfFF64Q==\r\n", ListFormat::Rdb}, {"\xEF\xBB\xBF { \"a\": \"A\" }", ListFormat::Json},
        {"{}", ListFormat::Json}, {"\xEF\xBB\xBF#extm3u\r\n", ListFormat::M3u},
        {"# a comment\n\nhttp://a.example/;\n", ListFormat::M3u},
        {"#EXTINF:-1,A;B\nhttp://a.example/\n", ListFormat::M3u}, {"\n[Playlist]\n", ListFormat::Pls}};
    for (const auto& [bytes, format] : cases)
        EXPECT_EQ(formatOfContent(bytes), format) << bytes;
    EXPECT_EQ(formatOfPath("/a.csv/list.M3U8"), ListFormat::M3u);
    EXPECT_EQ(formatOfPath("radiolist.before-import-2.rdb"), ListFormat::Rdb);
    for (const char* path : {"", "-", "csv", "/a.csv/list", "list.", "list.csvx"})
        EXPECT_FALSE(formatOfPath(path)) << path;
}

TEST(ListFormats, NoDiagnosticShowsAPassword)
{
    const std::string address = "http://user:secret@host/";
    const std::vector<std::pair<std::string, ListFormat>> cases{
        {address + "\r;" + address + "\rlink;" + address + "\rA;" + address + ";more\r\xFC;" + address + "\r",
            ListFormat::Csv},
        {R"({")" + address + R"(": 1, ")" + address + R"(;": "-", "http://user:secret@-": "-"})", ListFormat::Json},
        {"ftp" + address.substr(4) + "\n" + address + ";\n", ListFormat::M3u},
        {"[playlist]\nFile1=ftp" + address.substr(4) + "\nFile2=" + address + ";\n", ListFormat::Pls},
        {"A;ftp" + address.substr(4) + "\rB;" + address.substr(4) + "\r", ListFormat::Csv},
        {"A;http://a/;" + address + ";" + address + "\rB;http://b/;;http://user:;secret@host/\r", ListFormat::Csv},
    };
    for (const auto& [bytes, format] : cases) {
        const auto list = parseList(bytes, format);
        ASSERT_TRUE(list) << bytes;
        std::vector<Diagnostic> diagnostics = checkedStations(list->stations);
        diagnostics.insert(diagnostics.end(), list->diagnostics.begin(), list->diagnostics.end());
        EXPECT_FALSE(diagnostics.empty()) << bytes;
        for (const Diagnostic& diagnostic : diagnostics)
            EXPECT_EQ(diagnostic.what.find("secret"), std::string::npos) << diagnostic.what;
        for (const auto& station : list->stations)
            EXPECT_EQ(station->radio().view().find("secret"), std::string::npos) << bytes;
    }
}

TEST(ListCheck, StationsThatCannotServeAreFoundAtTheirPlaces)
{
    const auto places = [](const char* text) {
        return placesOf(checkedStations(parseList(text, ListFormat::Csv)->stations));
    };
    EXPECT_EQ(places("radio;link\rA;http://a/\rB;https://b/\r"), "");
    EXPECT_EQ(places("A;http://a/\rB;http://b/\ra;http://c/\rA;http://d/\rA;http://e/\r"), "4 5");
    EXPECT_EQ(places("A;\rB;ftp://b/\rC;/etc/passwd\rD; http://d/ \rE;e\r"), "1 2 3 5");
    EXPECT_EQ(places("A\x1B[2J;http://a/\rB\nB;http://b/\r\xC3\xA4;http://c/\r"), "1 2");
}

TEST(ListCheck, AListBeyondWhatAnImportTakesIsFound)
{
    std::string text;
    for (int number = 0; number < 1'000'001; ++number)
        text.append(std::to_string(number)).append(";http://a/\r");
    auto list = parseList(text, ListFormat::Csv);
    EXPECT_EQ(placesOf(checkedStations(list->stations)), "*");
    list->stations.pop_back();
    EXPECT_EQ(placesOf(checkedStations(list->stations)), "");
}

} // namespace
} // namespace sonavel
