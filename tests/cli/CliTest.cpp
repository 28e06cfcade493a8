/*
 * Runs pictavelo-cli as a separate process and judges it by its exit status, its two output
 * streams and the files it leaves on disk. Tests prepare input under the fixture's temporary
 * folder, hand a command line to Run and compare the CliRun it returns. The runs of one test share
 * that folder, so a later run meets the settings and albums of the earlier ones, and their order
 * matters. Parameterized fixtures derive from the same base and take their cases from tables. The
 * interrupt test starts the process itself, because it has to signal it midway.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ProgramVersion.h"
#include "TestHelpers.h"
#include "generator/AlbumRecord.h"
#include "preview/DesignPreview.h"
#include "preview/PreviewRecord.h"

namespace pictavelo::test {
namespace {

// Runs pictavelo-cli with a settings folder of its own; gives the exit status and what it
// wrote to standard output and standard error.
struct CliRun {
    // The struct is filled by position as status, errors, output. The last two have the same type,
    // so exchanging them here would still compile and would swap the two streams in the tests.
    int status;
    std::string errors;
    std::string output;
};

// Where pictavelo-cli reads its standard input from.
enum class Input {
    Nothing,   // /dev/null
    File,      // a file holding the answer
    Terminal,  // a terminal on which the answer is typed
};

// The base of all fixtures here. Settings, photos and albums lie under temp, and program can be
// pointed at another copy of the executable before the first Run.
class CliTest : public testing::Test {
protected:
    // Builds one shell command line, so the arguments must already be quoted for the shell: paths
    // stand in single quotes, and a path that holds a single quote would break the line. Both
    // streams go to files that are read after the program has ended. The typed text is used for
    // File and Terminal input only.
    CliRun Run(const std::string& arguments, Input input = Input::Nothing, const std::string& typed = {})
    {
        const auto errorsPath = temp.Path() / "stderr.txt";
        const auto outputPath = temp.Path() / "stdout.txt";
        const auto inputPath = temp.Path() / "stdin.txt";
        WriteFile(inputPath, typed);
        // The settings folder is set for this one command, so stored defaults go to temp/config
        // and the settings of the user who runs the tests are neither read nor changed.
        auto command = "XDG_CONFIG_HOME='" + (temp / "config") + "' '" + program + "' " + arguments + " >'" +
                       outputPath.string() + "' 2>'" + errorsPath.string() + "'";
        // Without this the program would inherit the test runner's own standard input, and the
        // answer to a question could depend on how the tests were started.
        if (input == Input::Nothing) command += " </dev/null";
        if (input == Input::File) command += " <'" + inputPath.string() + "'";
        const int status = input == Input::Terminal ? RunOnTerminal(command, typed) : std::system(command.c_str());
        // Both ways of running give a status in the form of waitpid, from which WEXITSTATUS takes
        // the exit code. The shell passes on the code of the program as its own.
        return {WEXITSTATUS(status), ReadFile(errorsPath), ReadFile(outputPath)};
    }

    // The album's home page file. Its folder does not exist until a run or a test makes it, so a
    // first create meets no question about a folder that is not empty.
    std::string Album() const { return temp / "album/album.htm"; }
    // The shortest complete create command. It carries no --yes, so a second run on the same album
    // asks its question; tests that do not want that append the option.
    std::string Create() const
    {
        return "create --title Trip --photos '" + (temp / "photos") + "' --album '" + Album() + "'";
    }

    TemporaryFolder temp;
    std::string program = PICTAVELO_CLI;  // a copy elsewhere reads the icons of its own folder

private:
    // The typed text waits in the terminal's input until the program reads it; Ctrl-D at
    // the start of a line is the end of input there.
    static int RunOnTerminal(const std::string& command, const std::string& typed)
    {
        // forkpty gives the child a terminal as its standard input, output and error. The
        // redirections in the command then take the two outputs away to files, which leaves the
        // terminal as the input.
        int terminal = -1;
        const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
        if (child == 0) {
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // A negative process id means that no child was started. The failure is recorded here,
        // since the caller sees only a status.
        if (child < 0) {
            ADD_FAILURE() << "no terminal to run on";
            return -1;
        }
        // Written at once, without waiting for the question. The cast is needed because write
        // returns a signed count, and a short write would leave the program waiting for the rest
        // of the answer.
        EXPECT_EQ(::write(terminal, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
        // Reads the terminal's echo until the program has closed it.
        for (char buffer[256]; ::read(terminal, buffer, sizeof buffer) > 0;) {
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(terminal);
        // The undecoded wait status, the same form that std::system returns, so that Run can treat
        // both alike.
        return status;
    }
};

TEST_F(CliTest, RefusesWithTheCommandsMessageAndAFailingStatus)
{
    // The empty title reaches the program as an argument of its own thanks to the quotes. It is a
    // valid command line that the command itself refuses, hence status 1 and not the 2 of a usage
    // error.
    const auto run = Run("create --title '' --photos '" + (temp / "photos") + "' --album '" + Album() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "Please enter an Album Title\n");
}

TEST_F(CliTest, CreatesAnAlbumAndAsksOnlyWithoutYes)
{
    WriteFile(temp.Path() / "photos/Summer/1 Beach.jpg", "JPEG");

    // A photo that is not really one would add a warning about its small thumbnail.
    const auto first = Run(Create() + " --no-thumbnails --link-colour '#00A000'");
    EXPECT_EQ(first.status, 0) << first.errors;
    // The whole of standard error is compared, so a single additional warning fails the test. The
    // message about success goes to standard error as well.
    EXPECT_EQ(first.errors, "The album has been created in " + (temp / "album") + "\n");
    // The closing brace is part of the search: it pins the colour as the last declaration of a
    // rule, not just as a colour somewhere in the sheet.
    EXPECT_NE(ReadFile(temp.Path() / "album/Styles/styles.css").find("color: #00A000}"), std::string::npos);

    // The same command again now finds the album of the first run. With /dev/null as input nobody
    // can answer, which counts as No.
    const auto declined = Run(Create());
    EXPECT_EQ(declined.status, 1);
    EXPECT_NE(declined.errors.find("The Album Folder is not empty."), std::string::npos) << declined.errors;

    // With --yes the same folder is accepted, although there is still no input to answer from.
    EXPECT_EQ(Run(Create() + " --yes").status, 0);
}

// The question about a non-empty album folder: Yes only when it is given or typed.
struct AnswerCase {
    const char* name;
    Input input;
    std::string typed;
    int status;
    std::string answerShown;  // what follows the question on standard error
};

class CliAnswerTest : public CliTest, public testing::WithParamInterface<AnswerCase> {};

// Makes an album, adds a file of the user's and takes the style sheet away, then runs create again
// with the case's input. The missing sheet is the marker that tells whether the second run wrote
// anything.
TEST_P(CliAnswerTest, WritesIntoANonEmptyAlbumFolderOnlyOnYes)
{
    WriteFile(temp.Path() / "photos/Summer/1 Beach.jpg", "JPEG");
    ASSERT_EQ(Run(Create()).status, 0);
    WriteFile(temp.Path() / "album/notes.txt", "mine");
    // Taken before the second run, so that the comparison at the end shows that neither a Yes nor
    // a No touches the source photos.
    const auto before = TreeContents(temp.Path() / "photos");
    fs::remove(temp.Path() / "album/Styles/styles.css");

    const auto run = Run(Create(), GetParam().input, GetParam().typed);
    EXPECT_EQ(run.status, GetParam().status) << run.errors;
    EXPECT_NE(run.errors.find("Do you want to continue?" + GetParam().answerShown), std::string::npos) << run.errors;
    // Status 0 must go with a style sheet written anew, any other status with one that is still
    // missing. A run that refused but had already begun to write would fail here.
    EXPECT_EQ(fs::exists(temp.Path() / "album/Styles/styles.css"), GetParam().status == 0);
    // The user's own file survives in both cases: answering Yes permits writing into the folder,
    // not clearing it.
    EXPECT_EQ(ReadFile(temp.Path() / "album/notes.txt"), "mine");
    EXPECT_EQ(TreeContents(temp.Path() / "photos"), before);
}

// A "y" from a file is not taken as an answer; only one typed on a terminal is. There a bare Enter
// means Yes, as the capital in [Y/n] says, while Ctrl-D (the byte 4) means No. Where an answer is
// typed, its echo goes to the terminal and not to standard error, so those cases end with the
// prompt.
INSTANTIATE_TEST_SUITE_P(
    Answers, CliAnswerTest,
    testing::Values(AnswerCase{"NoInput", Input::Nothing, "", 1, " No (give --yes to answer Yes)\n"},
                    AnswerCase{"YesFromAFile", Input::File, "y\n", 1, " No (give --yes to answer Yes)\n"},
                    AnswerCase{"EndOfInputOnATerminal", Input::Terminal, "\x04", 1, " [Y/n] No\n"},
                    AnswerCase{"YesOnATerminal", Input::Terminal, "y\n", 0, " [Y/n] "},
                    AnswerCase{"EnterOnATerminal", Input::Terminal, "\n", 0, " [Y/n] "},
                    AnswerCase{"NoOnATerminal", Input::Terminal, "n\n", 1, " [Y/n] "}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// Usage errors exit 2, an album that was not made 1, help and version 0.
struct ExitStatusCase {
    const char* name;
    std::string arguments;
    int status;
    std::string output;  // a piece of what goes to standard output
};

class CliExitStatusTest : public CliTest, public testing::WithParamInterface<ExitStatusCase> {};

TEST_P(CliExitStatusTest, TellsUsageErrorsFromFailedAlbums)
{
    const auto run = Run(GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status) << run.errors;
    // An empty piece is found at position 0 of any text, so the cases that give "" make no demand
    // on standard output.
    EXPECT_NE(run.output.find(GetParam().output), std::string::npos) << run.output;
    // The pointer to --help is promised for usage errors only. A command that was understood but
    // failed, with status 1, is not held to it.
    if (GetParam().status == 2) {
        EXPECT_NE(run.errors.find("Run with --help"), std::string::npos) << run.errors;
    }
}

// Searched for as one unbroken piece, so the help must print it without wrapping it over lines.
// The program's help and a command's help must both contain it.
const std::string kExitStatusHelp =
    "Exit status: 0 when the album was created (or the preview written, or the defaults shown or stored), 1 when "
    "it was not, 2 for a usage error, 130 when Ctrl+C stopped the album part-way.";

// The line between 2 and 1 runs through the values: a colour, font or action the parser can reject
// gives 2, while an empty album title is found by the command and gives 1. An empty preview folder
// belongs to the first kind.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliExitStatusTest,
    testing::Values(ExitStatusCase{"NoCommand", "", 2, ""}, ExitStatusCase{"UnknownCommand", "make", 2, ""},
                    ExitStatusCase{"UnknownOption", "create --colour red", 2, ""},
                    ExitStatusCase{"OptionWithoutValue", "create --title", 2, ""},
                    ExitStatusCase{"BadColour", "create --link-colour red", 2, ""},
                    ExitStatusCase{"BadFont", "defaults save --font Comic", 2, ""},
                    ExitStatusCase{"UnknownAction", "defaults frobnicate", 2, ""},
                    ExitStatusCase{"AlbumNotCreated", "create --title '' --photos p --album a.htm", 1, ""},
                    ExitStatusCase{"PreviewWithoutFolder", "preview", 2, ""},
                    ExitStatusCase{"PreviewEmptyFolder", "preview --out ''", 2, ""},
                    ExitStatusCase{"PreviewBadColour", "preview --out x --title-colour red", 2, ""},
                    ExitStatusCase{"PreviewHelp", "preview --help", 0, "--out"},
                    ExitStatusCase{"Help", "--help", 0, kExitStatusHelp},
                    ExitStatusCase{"CommandHelp", "create --help", 0, kExitStatusHelp},
                    ExitStatusCase{"Version", "--version", 0, std::string(kProgramVersion)}),
    [](const testing::TestParamInfo<ExitStatusCase>& info) { return info.param.name; });

// A command line that is wrong: the one line saying what is wrong, and nothing done.
struct UsageErrorCase {
    const char* name;
    std::string arguments;  // "{}" stands for the test's folder
    std::string error;
};

class CliUsageErrorTest : public CliTest, public testing::WithParamInterface<UsageErrorCase> {};

// Fills the test's folder into the arguments, runs them with a real photos folder at hand, and
// demands the exact error text, nothing on standard output and no album folder.
TEST_P(CliUsageErrorTest, SaysWhatIsWrongAndExits2)
{
    auto arguments = GetParam().arguments;
    // Each search starts again from the beginning, so the loop ends only because the folder's path
    // contains no "{}" itself. For example '{}/photos' becomes the quoted path of photos in the
    // test's folder.
    for (auto at = arguments.find("{}"); at != std::string::npos; at = arguments.find("{}"))
        arguments.replace(at, 2, temp.Path().string());
    // With a photo present, a complete command could really make an album, so its absence at the
    // end shows that the usage error stopped the run.
    WriteFile(temp.Path() / "photos/a.jpg", "JPEG");
    const auto run = Run(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, GetParam().error + "\nRun with --help for more information.\n");
    EXPECT_EQ(run.output, "");
    EXPECT_FALSE(fs::exists(temp.Path() / "album"));
}

// Begins with a space because it is appended directly to a command. The placeholders stay inside
// quotes, where the test replaces them with the folder's path.
const std::string kAlbumOptions = " --photos '{}/photos' --album '{}/album/album.htm'";

// The texts are matched whole. The two orders of --thumbnails and --no-thumbnails must give the
// same sentence, and an unknown command is named before the options that follow it. The web sizes
// 639 and 8193 lie one step outside the range of 640 to 8192. The raw escape byte in a command's
// name comes back as the four characters \x1b.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliUsageErrorTest,
    testing::Values(
        UsageErrorCase{"NoCommand", "", "A command is required"},
        UsageErrorCase{"UnknownCommand", "frobnicate", "Unknown command: frobnicate"},
        UsageErrorCase{"UnknownCommandWithOptions", "frobnicate --title Trip", "Unknown command: frobnicate"},
        UsageErrorCase{"UnknownCommandWithControlCharacters", "'frob\x1b[2J'", "Unknown command: frob\\x1b[2J"},
        UsageErrorCase{"OptionsWithoutCommand", "--title Trip",
                       "The following arguments were not expected: --title Trip"},
        UsageErrorCase{"ArgumentsAfterVersion", "--version extra", "The following argument was not expected: extra"},
        UsageErrorCase{"CommandAfterVersion", "--version create --yes",
                       "The following arguments were not expected: create --yes"},
        UsageErrorCase{"ArgumentsAfterCreate", "create --title Trip" + kAlbumOptions + " x y",
                       "The following arguments were not expected: x y"},
        UsageErrorCase{"NoTitle", "create" + kAlbumOptions, "--title is required"},
        UsageErrorCase{"NoPhotos", "create --title Trip --album '{}/album/album.htm'", "--photos is required"},
        UsageErrorCase{"NoAlbum", "create --title Trip --photos '{}/photos'", "--album is required"},
        UsageErrorCase{"ThumbnailsAndNoThumbnails",
                       "create --title Trip" + kAlbumOptions + " --thumbnails --no-thumbnails",
                       "--thumbnails excludes --no-thumbnails"},
        UsageErrorCase{"NoThumbnailsAndThumbnails",
                       "create --title Trip" + kAlbumOptions + " --no-thumbnails --thumbnails",
                       "--thumbnails excludes --no-thumbnails"},
        UsageErrorCase{"DefaultsWithBothThumbnailOptions", "defaults save --no-thumbnails --thumbnails",
                       "--thumbnails excludes --no-thumbnails"},
        UsageErrorCase{"WebSizeBelowTheRange", "create --title Trip" + kAlbumOptions + " --web-size 639",
                       "--web-size: expected a size in pixels from 640 to 8192, not 639"},
        UsageErrorCase{"WebSizeAboveTheRange", "defaults save --web-size 8193",
                       "--web-size: expected a size in pixels from 640 to 8192, not 8193"},
        UsageErrorCase{"WebSizeNoNumber", "defaults save --web-size 2k",
                       "--web-size: expected a size in pixels from 640 to 8192, not 2k"},
        UsageErrorCase{"WebSizeAndOriginals", "defaults save --web-size 2048 --originals",
                       "--web-size excludes --originals"}),
    [](const testing::TestParamInfo<UsageErrorCase>& info) { return info.param.name; });

// What --help shows: the values an option takes by their names, and which options are required.
struct HelpCase {
    const char* name;
    std::string arguments;
    std::vector<std::string> shown;
    std::vector<std::string> notShown;
};

class CliHelpTest : public CliTest, public testing::WithParamInterface<HelpCase> {};

// Looks for pieces of the help text instead of comparing it whole, so descriptions may be reworded
// as long as the listed names, their values and their place at the start of a line remain.
TEST_P(CliHelpTest, NamesTheValuesAndTheRequiredOptions)
{
    const auto run = Run(GetParam().arguments);
    EXPECT_EQ(run.status, 0) << run.errors;
    for (const auto& piece : GetParam().shown) EXPECT_NE(run.output.find(piece), std::string::npos) << piece;
    // These pieces must be absent. A piece that is a part of wanted text would fail at once, so
    // the lists differ between commands.
    for (const auto& piece : GetParam().notShown) EXPECT_EQ(run.output.find(piece), std::string::npos) << piece;
}

// The design options of every command.
const std::vector<std::string> kDesignOptionsShown = {
    "\n  --background FILE ",      "\n  --font Sans-serif|Serif ",  "\n  --page-background #RRGGBB ",
    "\n  --title-colour #RRGGBB ", "\n  --section-colour #RRGGBB ", "\n  --section-background #RRGGBB\n",
    "\n  --link-colour #RRGGBB ",  "\n  --content-colour #RRGGBB ", "\n  --content-background #RRGGBB\n"};

// Takes the first list by value, so the shared list of design options is copied and stays as it is
// for the next case.
std::vector<std::string> With(std::vector<std::string> pieces, const std::vector<std::string>& more)
{
    pieces.insert(pieces.end(), more.begin(), more.end());
    return pieces;
}

// Create really has a value named TEXT, so there only "TEXT:" is ruled out, whereas preview and
// defaults must not show TEXT at all. Preview must not mention thumbnails either, as it takes the
// design options and a folder but none of the album's.
INSTANTIATE_TEST_SUITE_P(
    Commands, CliHelpTest,
    testing::Values(HelpCase{"Program",
                             "--help",
                             {"\nUsage: pictavelo-cli [OPTIONS] COMMAND\n", "\nCommands:\n  create ", "\n  preview ",
                              "\n  defaults "},
                             {"SUBCOMMAND", "Subcommands"}},
                    HelpCase{"Create",
                             "create --help",
                             With(kDesignOptionsShown,
                                  {"\nUsage: pictavelo-cli create [OPTIONS]\n", "\n  --from FILE ", "\n  --title TEXT ",
                                   "Album title (required without --from)", "\n  --photos DIR ", "\n  --album FILE ",
                                   "\n  --cover FILE ", "\n  --audio FILE ", "\n  --thumbnails ",
                                   "\n  --no-thumbnails ", "\n  --web-size N ", "\n  --originals "}),
                             {"TEXT:", "{false}", "--thumbnails,"}},
                    HelpCase{"Preview",
                             "preview --help",
                             With(kDesignOptionsShown, {"\n  --out DIR REQUIRED "}),
                             {"TEXT", "thumbnails"}},
                    HelpCase{"Defaults",
                             "defaults --help",
                             With(kDesignOptionsShown, {"\n  action show|save|restore REQUIRED\n", "\n  --thumbnails ",
                                                        "\n  --no-thumbnails "}),
                             {"TEXT", "{false}", "--thumbnails,"}}),
    [](const testing::TestParamInfo<HelpCase>& info) { return info.param.name; });

// help2man reads the first line for the program's name and version.
// Ctrl+C while the album is written. The run is held at a known photo through
// PICTAVELO_CLI_HOLD_AT, where it says "held" on standard output and waits for the signal.
struct InterruptCase {
    const char* name;
    const char* holdAt;                // pass:photo
    std::vector<std::string> written;  // the photos copied into the album when it stopped
};

// Run cannot serve here: it waits for the program to end and starts it through a shell, while this
// test must read the output as it comes and know the program's own process id to signal it.
class CliInterruptTest : public CliTest, public testing::WithParamInterface<InterruptCase> {
protected:
    // Runs the command until it says it is held, sends it SIGINT, and gives how it ended.
    CliRun RunInterrupted(const std::vector<std::string>& arguments)
    {
        const auto errorsPath = temp.Path() / "stderr.txt";
        // The test's own variables stand in front of the inherited ones. If a name occurs twice,
        // getenv of the usual C libraries gives the first, so these win over what the test
        // runner's environment holds.
        std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + (temp / "config"),
                                                std::string("PICTAVELO_CLI_HOLD_AT=") + GetParam().holdAt};
        for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
        std::vector<std::string> argv = {program};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        // Gives the null-terminated array of pointers that execve needs. The pointers lead into
        // the strings of the vector passed in, which is therefore taken by reference and must
        // neither change nor go away before the call.
        const auto pointers = [](std::vector<std::string>& texts) {
            std::vector<char*> list;
            for (auto& text : texts) list.push_back(text.data());
            list.push_back(nullptr);
            return list;
        };
        // Both arrays are made before the fork, so the child has no memory to allocate: it only
        // rearranges its descriptors and starts the program.
        auto environmentPointers = pointers(environment);
        auto argvPointers = pointers(argv);

        int output[2];
        // A status of -1 matches no exit code, so the caller's comparison fails and shows the text
        // "no pipe".
        if (::pipe(output) != 0) return {-1, "no pipe", ""};
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(output[1], STDOUT_FILENO);
            ::close(output[0]);
            ::close(output[1]);
            // Standard error goes to a file while standard output goes through the pipe, so only
            // one stream must be read while the program runs and a full second pipe cannot block
            // it.
            const int errors = ::open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(errors, STDERR_FILENO);
            // An empty input, as in Run with Input::Nothing: a question would be answered No
            // instead of waiting forever.
            const int nothing = ::open("/dev/null", O_RDONLY);
            ::dup2(nothing, STDIN_FILENO);
            ::execve(program.c_str(), argvPointers.data(), environmentPointers.data());
            ::_exit(127);
        }
        ::close(output[1]);
        // Collects all output so far. The parent has closed its own writing end just above; with
        // that end open the loop below would never see the end of the output and would hang.
        std::string said;
        char buffer[256];
        bool interrupted = false;
        // Read returns 0 when the last writing end is closed, normally when the program ends. The
        // loop goes on after the signal, so output written while stopping is collected too.
        for (ssize_t length; (length = ::read(output[0], buffer, sizeof buffer)) > 0;) {
            said.append(buffer, std::size_t(length));
            // The search covers everything said and not just the last piece, since a read may end
            // in the middle of "held". The flag keeps the signal to one, although the word stays
            // in the text.
            if (!interrupted && said.find("held\n") != std::string::npos) {
                ::kill(child, SIGINT);
                interrupted = true;
            }
        }
        ::close(output[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        // If this fails, the program never reached the hold point named by the case and ran
        // through without a signal, so the results that follow would say nothing about stopping.
        EXPECT_TRUE(interrupted) << said;
        // The program must end by its own exit. Had the signal killed it, WIFEXITED would be false
        // and the exit code below would have no meaning.
        EXPECT_TRUE(WIFEXITED(status)) << status;
        return {WEXITSTATUS(status), ReadFile(errorsPath), said};
    }
};

// Stops a run at the case's hold point, checks what it says and what it has copied, then lets the
// ordinary command finish. The finished album must equal one made in a fresh folder without any
// interruption.
TEST_P(CliInterruptTest, StopsAfterThePhotoAtHandAndTheSameCommandCompletesTheAlbum)
{
#ifdef __SANITIZE_THREAD__
    // ThreadSanitizer runs a signal's handler at the program's next call that it watches; the
    // held program waits in a read that the signal restarts, and never gets there.
    GTEST_SKIP() << "a signal's handler is put off under ThreadSanitizer";
#endif
    // Two photos lie in the folder itself and two in a subfolder. Each holds its own name as
    // content, so copies mixed up between files would show when the albums are compared.
    for (const auto* photo : {"a.jpg", "b.jpg", "Roll/c.jpg", "Roll/d.jpg"})
        WriteFile(temp.Path() / "photos" / photo, std::string("JPEG ") + photo);

    // The arguments go to execve one by one without a shell, so the paths here take no quotes,
    // unlike those given to Run.
    const auto stopped = RunInterrupted({"create", "--title", "Trip", "--photos", temp / "photos", "--album", Album()});

    // 130 is 128 plus 2, the number of SIGINT: the status by which shells report a command that
    // was stopped with Ctrl+C.
    EXPECT_EQ(stopped.status, 130) << stopped.errors;
    EXPECT_EQ(stopped.errors, "Stopped: the album in " + (temp / "album") +
                                  " is incomplete; run the same command again to complete it.\n");
    std::vector<std::string> written;
    // TreeContents gives a map from relative path to content, so the names come in sorted order
    // and the expected list in the case must be sorted too.
    for (const auto& [file, content] : TreeContents(temp.Path() / "album/Photos")) written.push_back(file);
    EXPECT_EQ(written, GetParam().written);

    // The interrupted run has left files behind, so --yes is needed to go on without a question.
    const auto completed = Run(Create() + " --yes");
    EXPECT_EQ(completed.status, 0) << completed.errors;
    // The yardstick: the same title and photos, but an album folder that no run has touched
    // before.
    ASSERT_EQ(
        Run("create --title Trip --photos '" + (temp / "photos") + "' --album '" + (temp / "fresh/album.htm") + "'")
            .status,
        0);
    // Not const, because the records are taken out of both maps before the comparison. All other
    // files must agree in name and content.
    auto album = TreeContents(temp.Path() / "album");
    auto fresh = TreeContents(temp.Path() / "fresh");
    // Each album's record names its own folder and times.
    album.erase(std::string(AlbumRecordFile::kName));
    fresh.erase(std::string(AlbumRecordFile::kName));
    EXPECT_EQ(album, fresh);
}

// Held at the second photo of pass 1, the run has copied nothing yet. Held at the second photo of
// pass 4, it has a.jpg, and b.jpg is still finished after the signal, while the two photos in Roll
// are not begun.
INSTANTIATE_TEST_SUITE_P(Walks, CliInterruptTest,
                         testing::Values(InterruptCase{"InTheFirstWalk", "1:2", {}},
                                         InterruptCase{"InTheLastWalk", "4:2", {"a.jpg", "b.jpg"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliTest, VersionIsTheProgramsNameAndVersionThenItsCopyright)
{
    const auto run = Run("--version");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.output.starts_with("pictavelo-cli " + std::string(kProgramVersion) + "\nCopyright (C) "))
        << run.output;
    EXPECT_EQ(run.errors, "");
}

// A home page named by nothing but its extension, in any letter case.
TEST_F(CliTest, RefusesAnAlbumFileThatIsOnlyAnExtension)
{
    WriteFile(temp.Path() / "photos/a.jpg", "JPEG");
    // The names mix two extensions with different letter cases, and each iteration expects that no
    // album folder exists, so a refusal that created one would also spoil the iterations after it.
    for (const std::string name : {".htm", ".html", ".HTM", ".Html"}) {
        const auto run = Run("create --yes --title Trip --photos '" + (temp / "photos") + "' --album '" +
                             (temp / "album/") + name + "'");
        EXPECT_EQ(run.status, 1) << name;
        // The message quotes the name as it was typed, without its folder and with its letter case
        // kept.
        EXPECT_EQ(run.errors, "The album file \"" + name +
                                  "\" is only an extension, without a name.\nPlease select the Save Album As field.\n");
        EXPECT_FALSE(fs::exists(temp.Path() / "album")) << name;
    }
}

TEST_F(CliTest, NamesReachTheTerminalWithTheirControlCharactersEscaped)
{
    WriteFile(temp.Path() / "photos/a.jpg", "JPEG");
    // A file name that would act on a terminal: an escape sequence that sets the window title, its
    // closing bell character and a line break. No such file is made, so the program has to name it
    // in an error.
    const auto cover = temp / "a\x1b]0;PWNED\x07\n.jpg";
    const auto failed = Run("create --yes --title Trip --photos '" + (temp / "photos") + "' --album '" + Album() +
                            "' --cover '" + cover + "'");
    EXPECT_EQ(failed.status, 1);
    // The three control characters come back as visible text, \x1b, \x07 and \n, while the rest of
    // the name stays as it is. The only real line breaks are those of the message.
    EXPECT_EQ(failed.errors, "The album could not be created.\nCannot read \"" + (temp / "a\\x1b]0;PWNED\\x07\\n.jpg") +
                                 "\": No such file or directory\n");

    // The lone byte E9 is not valid UTF-8, while C3 A9 is a properly encoded letter. The file does
    // not exist: saving a default does not demand it.
    ASSERT_EQ(Run("defaults save --background '" + (temp / "b\x1b[2J\xe9t\xc3\xa9.gif") + "'").status, 0);
    // The escape character and the stray byte are shown as \x1b and \xe9, but the valid letter
    // passes unchanged. So the escaping spares readable names that are not plain ASCII.
    EXPECT_NE(Run("defaults show").output.find("BackImage=" + (temp / "b\\x1b[2J\\xe9t\xc3\xa9.gif") + "\n"),
              std::string::npos);

    // Usage errors repeat the user's words as well, so a rejected option value must go through the
    // same escaping.
    EXPECT_NE(Run("create --font 'Serif\x1b[2J'").errors.find("Serif\\x1b[2J"), std::string::npos);
}

TEST_F(CliTest, StoredDefaultsShapeTheAlbumUnlessAnOptionOverrides)
{
    WriteFile(temp.Path() / "photos/a.jpg", "JPEG");
    // Two settings are stored, but only the colour is overridden below. The font then shows that
    // an option replaces its own setting and leaves the others in force.
    ASSERT_EQ(Run("defaults save --font Serif --title-colour '#123456'").status, 0);
    const auto create = Create() + " --yes";

    ASSERT_EQ(Run(create + " --title-colour '#ABCDEF'").status, 0);
    const auto sheet = ReadFile(temp.Path() / "album/Styles/styles.css");
    // The sheet names the font by its family: Serif appears as Georgia, and Sans-serif, the
    // built-in choice, as Verdana further below.
    EXPECT_NE(sheet.find("font-family: Georgia"), std::string::npos);
    EXPECT_NE(sheet.find("color: #ABCDEF;"), std::string::npos);

    // After restoring, the same command without options must fall back to the built-in font, which
    // shows that nothing of the stored design lingers, not even in the album made before.
    ASSERT_EQ(Run("defaults restore").status, 0);
    ASSERT_EQ(Run(create).status, 0);
    EXPECT_NE(ReadFile(temp.Path() / "album/Styles/styles.css").find("font-family: Verdana"), std::string::npos);
}

// --from makes an album again as its record keeps it, whatever the stored defaults say now;
// the options given change it, the others keep it.
TEST_F(CliTest, FromMakesTheAlbumAgainAsItsRecordKeepsItWithTheOptionsGivenChangingIt)
{
    WriteFile(temp.Path() / "photos/Summer/1 Beach.jpg", "JPEG");
    WriteFile(temp.Path() / "song.mp3", "ID3");
    // The design, the audio file and --no-loop are given as options here, so that the record is
    // the only place from which the later run can take them.
    ASSERT_EQ(
        Run(Create() + " --font Serif --link-colour '#00A000' --audio '" + (temp / "song.mp3") + "' --no-loop").status,
        0);
    const auto madeHome = ReadFile(Album());
    const auto madeSheet = ReadFile(temp.Path() / "album/Styles/styles.css");
    // These defaults contradict the options of the first run on purpose. If the repeated run used
    // them in place of the record, the style sheet would differ.
    ASSERT_EQ(Run("defaults save --font Sans-serif --link-colour '#FF0000'").status, 0);

    // Neither title nor photos folder is given: with --from both come from the record. The --yes
    // is still needed, as the album's folder is not empty.
    const auto again = Run("create --from '" + Album() + "' --yes");
    EXPECT_EQ(again.status, 0) << again.errors;
    EXPECT_EQ(ReadFile(Album()), madeHome);
    EXPECT_EQ(ReadFile(temp.Path() / "album/Styles/styles.css"), madeSheet);

    // Now one text and one switch change. The new title must reach the home page, while the song
    // and the complete style sheet stay as the record has them.
    const auto changed = Run("create --from '" + Album() + "' --yes --title 'Trip Again' --no-thumbnails");
    EXPECT_EQ(changed.status, 0) << changed.errors;
    const auto home = ReadFile(Album());
    EXPECT_NE(home.find("Trip Again"), std::string::npos);
    EXPECT_NE(home.find("song.mp3"), std::string::npos);
    EXPECT_EQ(ReadFile(temp.Path() / "album/Styles/styles.css"), madeSheet);
}

TEST_F(CliTest, FromAFolderWithoutARecordFailsSayingSo)
{
    // The home page itself exists, so the refusal can only be due to the missing record beside it
    // and not to a file that is not found.
    WriteFile(temp.Path() / "elsewhere/album.htm", "<html></html>");
    const auto run = Run("create --from '" + (temp / "elsewhere/album.htm") + "' --yes");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "\"" + (temp / "elsewhere/album.htm") +
                              "\" is no album that can be made again: its folder has no pictavelo-album.json.\n");
}

// Small thumbnails follow the stored default unless --thumbnails or --no-thumbnails is given.
TEST_F(CliTest, ThumbnailsFollowTheStoredDefaultUnlessAnOptionOverrides)
{
    // A real picture is needed here, unlike the plain "JPEG" text of other tests, because a
    // thumbnail can only be made from an image that can be decoded.
    WriteFile(temp.Path() / "photos/a.jpg", ReadFile(fs::path(PICTAVELO_TEST_DATA) / "photos" / "gradient.jpg"));
    const auto create = Create() + " --yes";
    const auto thumbnail = temp.Path() / "album/Thumbnails/a.jpg";
    // The page whose image source tells which file a cell shows: the one in Thumbnails or the
    // whole photo in Photos. The raw strings below keep the backslashes the album writes in its
    // links.
    const auto thumbnailPage = temp.Path() / "album/Sections/photosTN.htm";

    ASSERT_EQ(Run(create + " --thumbnails").status, 0);
    EXPECT_TRUE(fs::exists(thumbnail));
    EXPECT_NE(ReadFile(thumbnailPage).find(R"(src="..\Thumbnails\a.jpg")"), std::string::npos);

    // With the default stored as off, the run with --thumbnails shows that the option wins, and
    // the plain run after it that the default counts when no option is given.
    ASSERT_EQ(Run("defaults save --no-thumbnails").status, 0);
    EXPECT_NE(Run("defaults show").output.find("Thumbnails=0\n"), std::string::npos);
    ASSERT_EQ(Run(create + " --thumbnails").status, 0);
    EXPECT_NE(ReadFile(thumbnailPage).find(R"(src="..\Thumbnails\a.jpg")"), std::string::npos);
    ASSERT_EQ(Run(create).status, 0);
    EXPECT_NE(ReadFile(thumbnailPage).find(R"(src="..\Photos\a.jpg")"), std::string::npos);

    // The built-in design has them.
    ASSERT_EQ(Run("defaults restore").status, 0);
    EXPECT_NE(Run("defaults show").output.find("Thumbnails=1\n"), std::string::npos);
}

// The ends of the range are sizes too.
class CliWebSizeTest : public CliTest, public testing::WithParamInterface<int> {};

// Stores a size, then switches to originals, reading the settings back after each step.
TEST_P(CliWebSizeTest, IsStoredWithTheSwitchOnAndOriginalsTurnItOff)
{
    const auto size = std::to_string(GetParam());
    ASSERT_EQ(Run("defaults save --web-size " + size).status, 0);
    auto shown = Run("defaults show").output;
    // Both lines are searched for as one piece, so the switch and the size must follow each other
    // directly in the listing.
    EXPECT_NE(shown.find("WebCopies=1\nWebSize=" + size + "\n"), std::string::npos) << shown;

    ASSERT_EQ(Run("defaults save --originals").status, 0);
    shown = Run("defaults show").output;
    // Turning web copies off changes only the switch. The size stays stored, as the unchanged
    // second line shows.
    EXPECT_NE(shown.find("WebCopies=0\nWebSize=" + size + "\n"), std::string::npos) << shown;
}

// Both limits must be accepted themselves, the counterpart to the usage errors for the sizes just
// outside the range.
INSTANTIATE_TEST_SUITE_P(Sizes, CliWebSizeTest, testing::Values(kSmallestWebSize, kLargestWebSize));

TEST_F(CliTest, ADamagedStoreIsKeptAsideWithOneLineSayingWhere)
{
    ASSERT_EQ(Run("defaults save --link-colour '#030000'").status, 0);
    const auto storeFile = temp.Path() / "config/Pictavelo/settings.reg";
    const auto stored = ReadFile(storeFile);
    // Cuts the store in the middle of a number. The text searched for is 20 characters long: 12
    // for the quoted name, 1 for the equals sign, 6 for "dword:" and 1 for the first digit. The
    // file thus ends right after that digit.
    const auto cutFile = stored.substr(0, stored.find("\"LinkColour\"=dword:0") + 20);
    WriteFile(storeFile, cutFile);

    const auto damaged = Run("defaults show");
    // Damaged settings do not stop the command. It goes on with the built-in design, whose link
    // colour is #FF0000 and not the stored #030000.
    EXPECT_EQ(damaged.status, 0);
    EXPECT_NE(damaged.output.find("LinkColour=#FF0000"), std::string::npos) << damaged.output;
    std::vector<std::string> kept;
    // The ending of the kept file's name is not known to the test, so it looks for the fixed
    // beginning in the folder of the store.
    for (const auto& entry : std::filesystem::directory_iterator(storeFile.parent_path()))
        if (entry.path().filename().string().starts_with("settings.reg.broken-")) kept.push_back(entry.path());
    // An assertion that ends the test, since front() below needs at least one entry. More than one
    // would mean that the file was put aside twice.
    ASSERT_EQ(kept.size(), 1u);
    // The damaged file is kept byte for byte, so nothing that might still be recovered from it is
    // lost.
    EXPECT_EQ(ReadFile(kept.front()), cutFile);
    EXPECT_EQ(damaged.errors, "The settings file \"" + storeFile.string() + "\" could not be read; it was kept as \"" +
                                  kept.front() + "\" and a new one was started.\n");

    // The notice comes once: the next run finds a readable store and has nothing to report.
    EXPECT_EQ(Run("defaults show").errors, "");
}

// The line that tells where a background image that stops an album came from.
const std::string kStoredBackgroundHint =
    "The background image comes from the default design settings; \"pictavelo-cli defaults save --background ''\" "
    "clears it.\n";

// A stored background image that has since been deleted.
class CliLostBackgroundTest : public CliTest {
protected:
    // Stores the image's path while the file exists and deletes the file afterwards, so the
    // settings point to something that is gone. A failed assertion in SetUp keeps the test body
    // from running.
    void SetUp() override
    {
        WriteFile(temp.Path() / "photos/a.jpg", "JPEG");
        WriteFile(background, "GIF89a");
        ASSERT_EQ(Run("defaults save --background '" + background + "'").status, 0);
        std::filesystem::remove(background);
        photosBefore = TreeContents(temp.Path() / "photos");
    }
    // Runs after each test of this fixture and of those derived from it, so every one of them also
    // checks that the photos folder is left as it was.
    void TearDown() override { EXPECT_EQ(TreeContents(temp.Path() / "photos"), photosBefore); }

    // Built from temp, which belongs to the base class and therefore exists before this member is
    // initialised.
    const std::string background = temp / "themes/sky.gif";
    std::map<std::string, std::string> photosBefore;
};

// An empty --background means no background image, whether given to create or stored.
struct EmptyBackgroundCase {
    const char* name;
    std::string clear;   // the command run before create
    std::string option;  // added to create
};

class CliEmptyBackgroundTest : public CliLostBackgroundTest, public testing::WithParamInterface<EmptyBackgroundCase> {};

TEST_P(CliEmptyBackgroundTest, MakesTheAlbumWithoutABackgroundImage)
{
    // An empty entry must skip the run altogether: Run with no arguments is a usage error with
    // status 2 and would fail the assertion.
    if (!GetParam().clear.empty()) {
        ASSERT_EQ(Run(GetParam().clear).status, 0);
    }
    const auto run = Run(Create() + " --yes" + GetParam().option);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_FALSE(fs::exists(temp.Path() / "album/Bitmaps/sky.gif"));
    // The sheet is searched as well as the folder, because a reference to an image that was not
    // copied would leave the album with a broken link.
    EXPECT_EQ(ReadFile(temp.Path() / "album/Styles/styles.css").find("sky.gif"), std::string::npos);
}

// Two ways to the same result: the empty value overrides the stored path for one run, or it
// replaces the path in the settings before a plain run.
INSTANTIATE_TEST_SUITE_P(Options, CliEmptyBackgroundTest,
                         testing::Values(EmptyBackgroundCase{"GivenToCreate", "", " --background ''"},
                                         EmptyBackgroundCase{"StoredAsDefault", "defaults save --background ''", ""}),
                         [](const testing::TestParamInfo<EmptyBackgroundCase>& info) { return info.param.name; });

TEST_F(CliLostBackgroundTest, SaysHowToClearTheStoredBackgroundOnlyWhenItIsTheOneMissing)
{
    const auto stored = Run(Create() + " --yes");
    EXPECT_EQ(stored.status, 1);
    EXPECT_NE(stored.errors.find('"' + background + '"'), std::string::npos) << stored.errors;
    // The hint must be the last line, after the message that names the missing file.
    EXPECT_TRUE(stored.errors.ends_with(kStoredBackgroundHint)) << stored.errors;

    // The stored image is still missing, but this run does not use it, as the option takes its
    // place. The error names the given file, and advice about the settings would mislead.
    const auto given = Run(Create() + " --yes --background '" + (temp / "themes/sea.gif") + "'");
    EXPECT_EQ(given.status, 1);
    EXPECT_NE(given.errors.find("sea.gif"), std::string::npos) << given.errors;
    EXPECT_EQ(given.errors.find(kStoredBackgroundHint), std::string::npos) << given.errors;
}

// One of the photos stored as the background image: the run that fails on that photo's copy
// names it, quoted, but the file that failed is the copy's place in the album, which the
// background setting has nothing to do with.
TEST_F(CliTest, GivesTheStoredBackgroundHintByTheFailingFileNotByTheMessagesText)
{
    const auto photo = temp / "photos/b.jpg";
    WriteFile(photo, "JPEG");
    ASSERT_EQ(Run("defaults save --background '" + photo + "'").status, 0);
    // A folder stands where the copy of the photo has to go, so copying fails although the photo
    // itself can be read.
    fs::create_directories(temp.Path() / "album/Photos/b.jpg");

    const auto inTheWay = Run(Create() + " --yes");
    EXPECT_EQ(inTheWay.status, 1);
    // The message contains exactly the path that is stored as background. A decision made by
    // searching the text for that path would therefore give the hint wrongly.
    EXPECT_NE(inTheWay.errors.find("The photo \"" + photo + "\" could not be copied."), std::string::npos)
        << inTheWay.errors;
    EXPECT_EQ(inTheWay.errors.find(kStoredBackgroundHint), std::string::npos) << inTheWay.errors;

    // The removal works because the folder in the way is empty. The photo goes as well, so this
    // time the background file itself is missing, and a.jpg keeps the photos folder from being
    // empty.
    fs::remove(temp.Path() / "album/Photos/b.jpg");
    fs::remove(photo);
    WriteFile(temp.Path() / "photos/a.jpg", "JPEG");
    const auto missing = Run(Create() + " --yes");
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.errors.ends_with(kStoredBackgroundHint)) << missing.errors;
}

TEST_F(CliTest, AFailedRunSaysWhyAndFails)
{
    WriteFile(temp.Path() / "photos/a.jpg", "JPEG");
    // The cover is the only thing missing, and the error has to give its path and the system's
    // reason. No hint about stored settings may follow, since the whole text is compared.
    const auto run = Run("create --yes --title Trip --photos '" + (temp / "photos") + "' --album '" + Album() +
                         "' --cover '" + (temp / "missing.jpg") + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "The album could not be created.\nCannot read \"" + (temp / "missing.jpg") +
                              "\": No such file or directory\n");
}

// pictavelo-cli preview: the sample page and its images in a folder of the user's choice.
class CliPreviewTest : public CliTest {
protected:
    // The options are appended as they are, so a caller's text must begin with a space and bring
    // its own quotes.
    std::string Preview(const std::string& options = {}) const
    {
        return "preview --out '" + out.string() + "'" + options;
    }

    // Names of the entries directly in the folder, in a set, so that the comparison does not
    // depend on the order in which the file system lists them. The folder must exist.
    std::set<std::string> Listing() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(out)) names.insert(entry.path().filename().string());
        return names;
    }

    // Two levels that do not exist at first, so a successful run has to create the parent folder
    // as well.
    const fs::path out = temp.Path() / "previews/summer";
    // What a preview leaves in its folder: its files and its record.
    const std::set<std::string> previewFiles = [] {
        std::set<std::string> files{kDesignPreviewFiles.begin(), kDesignPreviewFiles.end()};
        files.emplace(PreviewRecordFile::kName);
        return files;
    }();
};

TEST_F(CliPreviewTest, WritesThePageAndItsImagesAndPrintsWhereThePageIs)
{
    const auto run = Run(Preview());
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    // Standard output holds the path of the page and nothing else.
    EXPECT_EQ(run.output, (out / "preview.htm").string() + "\n");
    EXPECT_EQ(Listing(), previewFiles);
    // Nothing stored yet: the built-in design.
    EXPECT_EQ(ReadFile(out / "preview.htm"), ReadFile(GoldenPath("preview/default.htm")));
    for (const auto image : kDesignPreviewImages)
        EXPECT_EQ(ReadFile(out / image), ReadFile(fs::path(PICTAVELO_PROGRAM_FOLDER) / image)) << image;
}

TEST_F(CliPreviewTest, TakesTheDesignAsCreateDoes)
{
    WriteFile(temp.Path() / "themes/sky.gif", "GIF89a");
    // The stored link colour and the one given below differ, while the title colour is only
    // stored. One run thus shows both the override and the fallback.
    ASSERT_EQ(Run("defaults save --font Serif --title-colour '#123456' --link-colour '#654321'").status, 0);
    ASSERT_EQ(Run(Preview(" --link-colour '#00A000' --background '" + (temp / "themes/sky.gif") + "'")).status, 0);

    const auto page = ReadFile(out / "preview.htm");
    EXPECT_NE(page.find("font-family: Georgia"), std::string::npos);
    EXPECT_NE(page.find("color: #123456;"), std::string::npos);
    EXPECT_NE(page.find("a:hover {text-decoration: underline; color: #00A000}"), std::string::npos);
    // The page refers to the background at its own place by its full path, not to a copy in the
    // preview folder.
    EXPECT_NE(page.find("background-image: url(" + (temp / "themes/sky.gif") + "); "), std::string::npos);
    // The preview stores nothing.
    EXPECT_NE(Run("defaults show").output.find("LinkColour=#654321"), std::string::npos);
}

// What the folder held before, and whether the preview may go there.
struct PreviewFolderCase {
    const char* name;
    bool earlierPreview;  // written by the program, with a design of its own, before prepare
    std::function<void(const fs::path& out)> prepare;
    int status;
    std::string refusal;  // the message after the folder's path, when refused
};

class CliPreviewFolderTest : public CliPreviewTest, public testing::WithParamInterface<PreviewFolderCase> {};

// Brings the folder into the case's state, remembers it and runs the preview. Either the folder
// ends up with exactly the files of a new preview, or the run is refused and everything is as
// before.
TEST_P(CliPreviewFolderTest, WritesOnlyIntoAFolderWithNothingOfTheUsers)
{
    if (GetParam().earlierPreview) {
        // The earlier preview gets another link colour than the built-in one, so its page differs
        // from the expected page and a run that left the old file in place would be noticed.
        ASSERT_EQ(Run(Preview(" --link-colour '#00A000'")).status, 0);
    }
    GetParam().prepare(out);
    // The parent folder is recorded and not just the preview folder, so a file beside it that a
    // link leads to is covered by the comparison too.
    const auto before = TreeContents(temp.Path() / "previews");
    const auto run = Run(Preview());
    EXPECT_EQ(run.status, GetParam().status) << run.errors;
    if (GetParam().status == 0) {
        EXPECT_EQ(Listing(), previewFiles);
        EXPECT_EQ(ReadFile(out / "preview.htm"), ReadFile(GoldenPath("preview/default.htm")));
        EXPECT_EQ(ReadFile(out / "home.gif"), ReadFile(fs::path(PICTAVELO_PROGRAM_FOLDER) / "home.gif"));
        // The record is of the files as they are now.
        PreviewRecord current;
        // Describes the files as they are on disk and compares this with the record the run has
        // written. A record out of step would make the next preview take its own files for changed
        // ones.
        for (const auto file : kDesignPreviewFiles)
            current.files.emplace(file, *PreviewRecordFile::FileAsItIs(CoreText(out / file)));
        EXPECT_EQ(PreviewRecordFile::Read(CoreText(out)), current);
    } else {
        EXPECT_EQ(run.errors, "The folder \"" + out.string() + "\" holds " + GetParam().refusal +
                                  "\nPlease give a new or empty folder for the preview.\n");
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(TreeContents(temp.Path() / "previews"), before);
    }
}

void Nothing(const fs::path& /*out*/) {}

// Files of the preview's names without a record: a preview before the record, or the user's.
void WriteNamesOnly(const fs::path& out)
{
    // The content is no real image or page; only the names match those of a preview.
    for (const auto file : kDesignPreviewFiles) WriteFile(out / file, "earlier");
}

// The earlier preview's record, as it would be had the preview written the file too.
void RecordAsThePreviewsOwn(const fs::path& out, const std::string& name)
{
    // Needs a folder that already has a record, as value() throws without one. The named file must
    // exist too, because its present state is what gets recorded.
    auto record = PreviewRecordFile::Read(CoreText(out)).value();
    record.files.emplace(name, *PreviewRecordFile::FileAsItIs(CoreText(out / name)));
    PreviewRecordFile::Write(CoreText(out), record);
}

const std::string kChanged = "which has changed since the preview wrote it.";
const std::string kForeign = "which is not part of a design preview.";

INSTANTIATE_TEST_SUITE_P(
    Folders, CliPreviewFolderTest,
    testing::Values(
        PreviewFolderCase{"Missing", false, Nothing, 0, ""},
        PreviewFolderCase{"Empty", false, [](const fs::path& out) { fs::create_directories(out); }, 0, ""},
        PreviewFolderCase{"EarlierPreview", true, Nothing, 0, ""},
        PreviewFolderCase{"PartOfAnEarlierPreview", true, [](const fs::path& out) { fs::remove(out / "home.gif"); }, 0,
                          ""},
        PreviewFolderCase{"AFileAnEarlierPreviewWroteAndTheNewOneDoesNot", true,
                          [](const fs::path& out) {
                              // A file that an older preview wrote and a new one does not. Since
                              // it is recorded and unchanged, the run may delete it, and the
                              // test's listing demands that it does.
                              WriteFile(out / "stop.gif", "GIF89a");
                              RecordAsThePreviewsOwn(out, "stop.gif");
                          },
                          0, ""},
        PreviewFolderCase{"AnEarlierPreviewsPageEdited", true,
                          [](const fs::path& out) { WriteFile(out / "preview.htm", "<html>my own page</html>"); }, 1,
                          "\"preview.htm\", " + kChanged},
        PreviewFolderCase{"AnEarlierPreviewsImageChangedBehindItsSizeAndTime", true,
                          [](const fs::path& out) {
                              const auto image = out / "next.gif";
                              const auto modified = fs::last_write_time(image);
                              auto content = ReadFile(image);
                              // Flips one bit of the last byte, so the size stays the same, and
                              // the old modification time is put back below. Only the file's
                              // content can then give the change away.
                              content.back() ^= 1;
                              WriteFile(image, content);
                              fs::last_write_time(image, modified);
                          },
                          1, "\"next.gif\", " + kChanged},
        PreviewFolderCase{"AnEarlierPreviewsImageReplacedByALink", true,
                          [](const fs::path& out) {
                              // The link leads to a file outside the preview folder. Writing
                              // through it would overwrite that file, so a link in place of a
                              // recorded image must be refused.
                              WriteFile(out / "../mine.gif", "mine");
                              fs::remove(out / "show.gif");
                              fs::create_symlink("../mine.gif", out / "show.gif");
                          },
                          1, "\"show.gif\", " + kChanged},
        PreviewFolderCase{"AFileAnEarlierPreviewWroteAndTheNewOneDoesNotChangedSince", true,
                          [](const fs::path& out) {
                              // Recorded first and changed afterwards, so the record no longer
                              // fits. In contrast to the unchanged stop.gif above, this one must
                              // be kept and the run refused.
                              WriteFile(out / "stop.gif", "GIF89a");
                              RecordAsThePreviewsOwn(out, "stop.gif");
                              WriteFile(out / "stop.gif", "mine");
                          },
                          1, "\"stop.gif\", " + kChanged},
        PreviewFolderCase{"AnImageTheEarlierPreviewDidNotWrite", false,
                          [](const fs::path& out) {
                              WriteFile(out / "home.gif", "mine");
                              // Writes an empty record. There is a record, then, but it does not
                              // list home.gif, which gives another message than a folder without
                              // any record.
                              PreviewRecordFile::Write(CoreText(out), {});
                          },
                          1, "\"home.gif\", which the earlier preview there did not write."},
        PreviewFolderCase{"APageAndAnImageOfTheUsers", false,
                          [](const fs::path& out) {
                              // Both names belong to a preview, but without a record nothing shows
                              // who wrote them. The message names just one of them, home.gif.
                              WriteFile(out / "preview.htm", "<html>my own page</html>");
                              WriteFile(out / "home.gif", "pic");
                          },
                          1,
                          "\"home.gif\", which may be left from an earlier preview but can't be told from a file of "
                          "yours."},
        PreviewFolderCase{"APreviewWithoutRecord", false, WriteNamesOnly, 1,
                          "\"contents.gif\", which may be left from an earlier preview but can't be told from a file "
                          "of yours."},
        PreviewFolderCase{"AFileOfTheUsers", true, [](const fs::path& out) { WriteFile(out / "notes.txt", "mine"); }, 1,
                          "\"notes.txt\", " + kForeign},
        PreviewFolderCase{"AHiddenFile", false, [](const fs::path& out) { WriteFile(out / ".notes", "mine"); }, 1,
                          "\".notes\", " + kForeign},
        PreviewFolderCase{"AFolderNamedLikeAnImage", false,
                          [](const fs::path& out) { fs::create_directories(out / "home.gif/mine"); }, 1,
                          "\"home.gif\", " + kForeign}),
    [](const testing::TestParamInfo<PreviewFolderCase>& info) { return info.param.name; });

// A record the program can't read stops the preview before anything is written.
struct BadPreviewRecordCase {
    const char* name;
    std::string text;
    std::string cause;  // how the cause begins
};

class CliBadPreviewRecordTest : public CliPreviewTest, public testing::WithParamInterface<BadPreviewRecordCase> {};

// Puts a broken record beside an image, runs the preview and expects an error that names the
// record and begins with the case's cause. The folder must stay unchanged, the record included.
TEST_P(CliBadPreviewRecordTest, IsRefusedNamingTheRecordAndTheCause)
{
    WriteFile(out / "home.gif", "earlier");
    WriteFile(out / PreviewRecordFile::kName, GetParam().text);
    const auto before = TreeContents(temp.Path() / "previews");
    const auto run = Run(Preview());
    EXPECT_EQ(run.status, 1);
    // Only the beginning is compared, so that a cause may go on with details, such as where the
    // parser stopped.
    const auto start = "The preview could not be written.\nCannot read \"" + (out / PreviewRecordFile::kName).string() +
                       "\": " + GetParam().cause;
    EXPECT_TRUE(run.errors.starts_with(start)) << run.errors;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(TreeContents(temp.Path() / "previews"), before);
}

// Wraps entries in an otherwise valid record, so that the entry itself is the only reason to
// refuse it.
std::string RecordOfFiles(const std::string& files)
{
    return R"({"format": "pictavelo-preview-record", "version": 1, "files": [)" + files + "]}";
}

// The positions count from 0, so in the case with the same file twice the complaint is about
// files[1], the second entry. A later version gets a message of its own, as such a file is a
// preview record, only not a readable one.
INSTANTIATE_TEST_SUITE_P(
    Records, CliBadPreviewRecordTest,
    testing::Values(
        BadPreviewRecordCase{"NotJson", "{\"format\": ", "not a preview record: not JSON: parse error"},
        BadPreviewRecordCase{"AnAlbumRecord", R"({"format": "pictavelo-album-record", "version": 1})",
                             "not a preview record: format is not \"pictavelo-preview-record\""},
        BadPreviewRecordCase{"ALaterVersion", R"({"format": "pictavelo-preview-record", "version": 2, "files": []})",
                             "a preview record of version 2, which this version of Pictavelo cannot read"},
        BadPreviewRecordCase{"AFileWithoutItsHash", RecordOfFiles(R"({"name": "home.gif", "size": 7, "modified": 1})"),
                             "not a preview record: files[0] has no member \"hash\""},
        BadPreviewRecordCase{
            "AFileInAnotherFolder",
            RecordOfFiles(R"({"name": "../home.gif", "size": 7, "modified": 1, "hash": "0123456789abcdef"})"),
            "not a preview record: files[0].name is not a plain file name"},
        BadPreviewRecordCase{"TheRecordItself",
                             RecordOfFiles(R"({"name": "pictavelo-preview.json", "size": 7, "modified": 1,
                                               "hash": "0123456789abcdef"})"),
                             "not a preview record: files[0].name is the record itself"},
        BadPreviewRecordCase{
            "AFileTwice", RecordOfFiles(R"({"name": "home.gif", "size": 7, "modified": 1, "hash": "0123456789abcdef"},
                             {"name": "home.gif", "size": 7, "modified": 1, "hash": "0123456789abcdef"})"),
            "not a preview record: files[1].name is recorded twice"},
        BadPreviewRecordCase{"AMemberNoRecordHas",
                             R"({"format": "pictavelo-preview-record", "version": 1, "files": [], "mine": 1})",
                             "not a preview record: the record has a member \"mine\" that no preview record has"}),
    [](const testing::TestParamInfo<BadPreviewRecordCase>& info) { return info.param.name; });

TEST_F(CliPreviewTest, RefusesAFileInPlaceOfTheFolder)
{
    // Creates a plain file under the very path that --out names, which the run must refuse and
    // leave untouched.
    WriteFile(out, "mine");
    const auto run = Run(Preview());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors,
              "\"" + out.string() + "\" is not a folder.\nPlease give a new or empty folder for the preview.\n");
    EXPECT_EQ(ReadFile(out), "mine");
}

// A program folder that lacks the placeholder photo: the copy of pictavelo-cli there reads it.
class CliPreviewMissingImageTest : public CliPreviewTest {
protected:
    // Builds a program folder with a copy of the executable and all preview images but one, and
    // points program at it before any test calls Run.
    CliPreviewMissingImageTest()
    {
        const auto folder = temp.Path() / "program";
        fs::create_directories(folder);
        program = (folder / "pictavelo-cli").string();
        fs::copy_file(PICTAVELO_CLI, program);
        for (const auto image : kDesignPreviewImages)
            if (image != "photoph.gif") fs::copy_file(fs::path(PICTAVELO_PROGRAM_FOLDER) / image, folder / image);
    }

    // The expected error, which gives the path in the copied program folder and so also shows that
    // the images are read from beside the running executable.
    std::string Failure() const
    {
        return "The preview could not be written.\nCannot read \"" + (temp / "program/photoph.gif") +
               "\": No such file or directory\n";
    }
};

TEST_F(CliPreviewMissingImageTest, NamesTheImageAndRemovesTheFoldersItMade)
{
    const auto run = Run(Preview());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, Failure());
    // The missing parent is the check: the failed run must remove not only the preview folder but
    // also the parent folder it had to create.
    EXPECT_FALSE(fs::exists(temp.Path() / "previews"));
}

TEST_F(CliPreviewMissingImageTest, LeavesAFolderThatWasThereAsItWas)
{
    // This time the folder exists beforehand, so it is not the program's to remove. After the
    // failure it must still be there and hold no partial preview.
    fs::create_directories(out);
    const auto run = Run(Preview());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, Failure());
    EXPECT_TRUE(fs::is_directory(out));
    EXPECT_TRUE(Listing().empty());
}

TEST_F(CliPreviewTest, NamesAFolderThatCannotBeMade)
{
    // The parent of the preview folder is a plain file, so the folder cannot be created and the
    // system gives "Not a directory" as the reason.
    WriteFile(temp.Path() / "previews", "mine");
    const auto run = Run(Preview());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "The preview could not be written.\nCannot create the folder \"" + out.string() +
                              "\": Not a directory\n");
    EXPECT_EQ(ReadFile(temp.Path() / "previews"), "mine");
}

}  // namespace
}  // namespace pictavelo::test
