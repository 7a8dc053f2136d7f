// Where each value comes from, and what is refused.
#include "qt/LaunchOptions.h"

#include <QDir>

#include <gtest/gtest.h>

namespace sonavel {
namespace {

using Values = QMap<QString, QString>;

const QString existing = QDir::tempPath();

LaunchOptions accepted(const QStringList& arguments, Values environment = {}, const Values& configuration = {})
{
    environment.insert("HOME", existing);
    const auto options = launchOptionsFrom(arguments, environment, configuration);
    if (!options)
        ADD_FAILURE() << options.error().text.toStdString();
    return options.value_or(LaunchOptions());
}

TEST(LaunchOptions, OptionsWinOverTheEnvironmentWhichWinsOverTheFile)
{
    const Values environment{{"SONAVEL_DATA_SERVER", "http://environment/"}};
    const Values file{{"data-server", "http://file/"}, {"probe", "http://file/probe"}, {"appearance", "dark"}};
    EXPECT_EQ(accepted({"--data-server", "http://option/"}, environment, file).dataServer, "http://option/");
    EXPECT_EQ(accepted({}, environment, file).dataServer, "http://environment/");
    EXPECT_EQ(accepted({}, {}, file).dataServer, "http://file/");
    EXPECT_EQ(accepted({}, {{"SONAVEL_DATA_SERVER", ""}}, file).dataServer, "http://file/");
    EXPECT_EQ(accepted({}).dataServer, "");
    EXPECT_EQ(accepted({"--data-server", "https://option/folder"}).dataServer, "https://option/folder/");
    EXPECT_EQ(accepted({}, environment, file).probe, "http://file/probe");
    EXPECT_TRUE(accepted({}).probe.startsWith("https://"));
    EXPECT_EQ(accepted({"--appearance=light"}, {}, file).appearance, Appearance::Light);
    EXPECT_EQ(accepted({}, {}, file).appearance, Appearance::Dark);
    EXPECT_EQ(accepted({"--language", "it"}).language, "it");
    EXPECT_EQ(accepted({}).home, QDir::cleanPath(existing));
}

TEST(LaunchOptions, TheDemoTouchesNothingThatIsConfigured)
{
    const Values environment{{"SONAVEL_HOME", existing}, {"SONAVEL_PROBE", "http://environment/"}};
    const LaunchOptions demo = accepted({"--demo"}, environment, {{"data-server", "http://file/"}});
    EXPECT_TRUE(demo.isDemo);
    EXPECT_EQ(demo.home + demo.dataServer + demo.probe, "");
    EXPECT_FALSE(demo.offersUpdate);
    EXPECT_TRUE(accepted({"--demo-update", "--demo"}).offersUpdate);
    EXPECT_EQ(accepted({"--demo", "--home", existing}).home, QDir::cleanPath(existing));
}

TEST(LaunchOptions, OptionsThatWereGivenStartThePlayerTheSameWayFromAnyFolder)
{
    const QString folder = QDir::current().relativeFilePath(existing);
    EXPECT_EQ(accepted({"--language", "de", "--home=" + folder}, {{"SONAVEL_PROBE", "http://environment/"}}).arguments,
        (QStringList{"--home", QDir::cleanPath(existing), "--language", "de"}));
    EXPECT_EQ(accepted({"--demo-update", "--demo"}).arguments, (QStringList{"--demo", "--demo-update"}));
    const LaunchOptions mirrored = accepted({"-reverse", "--language", "de"});
    EXPECT_TRUE(mirrored.isMirrored);
    EXPECT_EQ(mirrored.arguments, (QStringList{"--language", "de", "-reverse"}));
    EXPECT_FALSE(accepted({}).isMirrored);
}

TEST(LaunchOptions, AMistakeIsOneLineAndStatusTwo)
{
    const struct {
        QStringList arguments;
        QString named;
    } mistakes[] = {{{"--hme", "x"}, "hme"}, {{"--home"}, "home"}, {{"--home", "/no/such/folder"}, "/no/such/folder"},
        {{"--home", ""}, "--home"}, {{"--home", "/etc/passwd"}, "/etc/passwd"},
        {{"--data-server", "ftp://example.org/"}, "ftp://example.org/"},
        {{"--data-server", "radio.example.org"}, "radio.example.org"},
        {{"--probe", "file:///etc/passwd"}, "file:///etc/passwd"}, {{"--probe", "http://"}, "--probe"},
        {{"--probe", "ftp://user:secret@example.org/"}, "ftp://example.org/"},
        {{"--data-server", "user:secret@example.org"}, "\"example.org\""},
        {{"http://user:secret@example.org/"}, "http://example.org/"}, {{"--appearance", "pink"}, "pink"},
        {{"--demo=yes"}, "demo"}, {{"--demo-update"}, "--demo"}, {{"stations.csv"}, "stations.csv"}};
    for (const auto& mistake : mistakes) {
        const auto options = launchOptionsFrom(mistake.arguments, {{"HOME", existing}}, {});
        ASSERT_FALSE(options) << mistake.arguments.join(' ').toStdString();
        const auto& [status, text] = options.error();
        EXPECT_EQ(status, 2);
        EXPECT_TRUE(text.contains(mistake.named)) << text.toStdString();
        EXPECT_FALSE(text.contains('\n'));
        EXPECT_FALSE(text.contains("secret")) << text.toStdString();
    }
}

TEST(LaunchOptions, WithoutAHomeThePlayerDoesNotStartButAnswers)
{
    const std::tuple<QStringList, Values, int> cases[] = {{{}, {}, 2}, {{}, {{"HOME", ""}}, 2},
        {{}, {{"HOME", "/no/such/folder"}}, 2}, {{"--help"}, {}, 0}, {{"--version"}, {}, 0}};
    for (const auto& [arguments, environment, status] : cases) {
        const auto options = launchOptionsFrom(arguments, environment, {});
        ASSERT_FALSE(options);
        EXPECT_EQ(options.error().status, status);
    }
}

} // namespace
} // namespace sonavel
