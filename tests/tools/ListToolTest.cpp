#include "model/StationListText.h"
#include "storage/StationListCodec.h"
#include "support/ParsedLists.h"
#include "tools/DatabaseFormat.h"
#include "tools/ListCheck.h"
#include "tools/StationTable.h"

namespace sonavel {
namespace {

using test::expectParses;
using test::placesOf;

TEST(DatabaseFormat, ADatabaseIsReadExactlyAsThePlayerReadsIt)
{
    const auto encrypted = [](const char* text) { return encodeStationList(text).string(); };
    expectParses(databaseFormat,
        {{"yCHhQV+4mfw55E8WfFF64Q==\n", {"Alpha=a", "Beta=b"}}, {encrypted(""), {}},
            {encrypted("radio;link\rA;a\r\nB;b\r"), {"A=a", "\nB=b"}}, {encrypted("A;a\nB;b\n"), {"A=a\nB"}, "1!"}});
    for (const char* bytes : {"", "A;a\r", "yCHhQV+4mfw55E8WfFF6", "yCHhQV+4mfw55E8WfFF64A==", "\xFF"})
        EXPECT_FALSE(databaseFormat.parse(bytes)) << bytes;
}

TEST(ListFormats, TheContentDecidesWhereNoExtensionDoes)
{
    const std::vector<std::pair<std::string, const ListFormat*>> cases{{"", &listTextFormat},
        {"radio;link\rA;http://a/\r", &listTextFormat}, {"#1 Hits;http://a/\r", &listTextFormat},
        {"{Braces};http://a/\r", &listTextFormat}, {"yCHhQV+4mfw55E8WfFF64Q==", &databaseFormat},
        {"yCHhQV+4mfw5\r\n5E8WfFF64Q==\r\n", &databaseFormat}, {"\xEF\xBB\xBF { \"a\": \"A\" }", &jsonFormat},
        {"{}", &jsonFormat}, {"\xEF\xBB\xBF#extm3u\r\n", &m3uFormat},
        {"# a comment\n\nhttp://a.example/;\n", &m3uFormat}, {"#EXTINF:-1,A;B\nhttp://a.example/\n", &m3uFormat},
        {"\n[Playlist]\n", &plsFormat}};
    for (const auto& [bytes, format] : cases)
        EXPECT_EQ(&formatOfContent(bytes, allFormats), format) << bytes;
    EXPECT_EQ(formatOfPath("/a.csv/list.M3U8", allFormats), &m3uFormat);
    EXPECT_EQ(formatOfPath("radiolist.before-import-2.rdb", allFormats), &databaseFormat);
    for (const char* path : {"", "-", "csv", "/a.csv/list", "list.", "list.csvx"})
        EXPECT_FALSE(formatOfPath(path, allFormats)) << path;
}

TEST(ListFormats, AListIsWrittenAsThePlayerWouldWriteIt)
{
    const auto bytes = [](const ListFormat& format, const char* text) {
        return format.serialize(recordsFromListText(text))->bytes;
    };
    const char* two = "Alpha;a\rBeta;b\r";
    EXPECT_EQ(bytes(listTextFormat, two), "radio;link\rAlpha;a\rBeta;b\r");
    EXPECT_EQ(bytes(databaseFormat, two), "yCHhQV+4mfw55E8WfFF64Q==");
    EXPECT_EQ(bytes(jsonFormat, two), "{\n  \"a\": \"Alpha\",\n  \"b\": \"Beta\"\n}\n");
    EXPECT_EQ(jsonFormat.serialize(recordsFromListText("A;a\rB;b\rC;a\rD;a\r"))->stationsLost, 2U);
}

TEST(ListFormats, NoDiagnosticShowsAPassword)
{
    const std::string address = "http://user:secret@host/";
    const std::vector<std::pair<std::string, const ListFormat*>> cases{
        {address + "\r;" + address + "\rlink;" + address + "\rA;" + address + ";more\r\xFC;" + address + "\r",
            &listTextFormat},
        {R"({")" + address + R"(": 1, ")" + address + R"(;": "-", "http://user:secret@-": "-"})", &jsonFormat},
        {"ftp" + address.substr(4) + "\n" + address + ";\n", &m3uFormat},
        {"[playlist]\nFile1=ftp" + address.substr(4) + "\nFile2=" + address + ";\n", &plsFormat},
        {"A;ftp" + address.substr(4) + "\rB;" + address.substr(4) + "\r", &listTextFormat},
        {"A;http://a/;" + address + ";" + address + "\rB;http://b/;;http://user:;secret@host/\r", &listTextFormat},
    };
    for (const auto& [bytes, format] : cases) {
        const auto list = format->parse(bytes);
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
        return placesOf(checkedStations(listTextFormat.parse(text)->stations));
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
    auto list = listTextFormat.parse(text);
    EXPECT_EQ(placesOf(checkedStations(list->stations)), "*");
    list->stations.pop_back();
    EXPECT_EQ(placesOf(checkedStations(list->stations)), "");
}

TEST(StationTable, NoNameBreaksALineOrReachesTheTerminalAsACommand)
{
    const StationRecords stations = recordsFromListText("A\tB\n\x1B[2J;http://a/\n\rC;\r");
    EXPECT_EQ(stationTable(stations, TableLayout::TabSeparated), "A B  [2J\thttp://a/ \nC\t\n");
}

TEST(StationTable, ColumnsStandUnderEachOtherWhateverTheLetters)
{
    const std::string longName(41, 'x');
    const StationRecords stations =
        recordsFromListText(Text("Zu\xCC\x88rich;a\r日本;b\r\U0001F4FB;c\rA;d\r" + longName + ";e\r"));
    EXPECT_EQ(stationTable(stations, TableLayout::Columns),
        "Zu\xCC\x88rich  a\n日本    b\n\U0001F4FB      c\nA       d\n" + longName + "  e\n");
}

} // namespace
} // namespace sonavel
