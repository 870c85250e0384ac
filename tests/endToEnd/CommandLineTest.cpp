/*
 * Starts the real client as a process of its own, with settings or options that it cannot use.
 * Every row must end in a normal exit with a code other than zero and in a single line of output
 * that names the culprit.
 */
#include "platform/storage/Files.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace kestrova {
namespace {

TEST(CommandLine, WhatCannotBeUsedIsNamedInOneLineAndEndsTheProgram) {
    const struct {
        // `settings` becomes the settings.json of the working directory, which the rows without
        // options rely on. The line break in the second row would split a message that quoted the
        // text.
        const char* settings;
        QStringList options;
        const char* named;
    } cases[] = {
        {"{}", {"--settings", "absent.json"}, "absent.json"},
        {"{\n\"env\":", {}, "settings file"},
        {R"({"cipherKey": "short", "webHost": {"LIVE": "web.test"}})", {}, "cipherKey"},
        {R"({"cipherKey": "abcdefghijklmnopqrstuvwxyzABCDEF"})", {}, "webHost.LIVE"},
        {"{}", {"--size", "wide"}, "--size"},
        {"{}", {"--data-dir"}, "--data-dir"},
    };
    const QTemporaryDir folder;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.named);
        ASSERT_TRUE(Files::writePrivate(folder.filePath("settings.json").toStdString(), row.settings));
        QProcess client;
        client.setWorkingDirectory(folder.path());
        // Merging the channels makes the line count cover standard output and errors together.
        client.setProcessChannelMode(QProcess::MergedChannels);
        // The client has to be built into the same directory as this test program.
        client.start(QCoreApplication::applicationDirPath() + "/kestrova", row.options);
        ASSERT_TRUE(client.waitForFinished());

        // Tells an orderly refusal from a crash, which would have a nonzero code too.
        EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(client.exitCode(), 0);
        const QByteArray output = client.readAll();
        EXPECT_THAT(output.toStdString(), testing::HasSubstr(row.named));
        EXPECT_EQ(output.count('\n'), 1);
    }
}

} // namespace
} // namespace kestrova
