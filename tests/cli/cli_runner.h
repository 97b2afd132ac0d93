// Runs the real tovix-cli in a scratch directory of its own and captures what it prints.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace kestu::test {

struct CliResult {
    int status = -1;  // the exit status, or -1 when the program did not exit normally
    int signal = 0;   // the signal that ended it, if one did
    std::string out;
    std::string err;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteWholeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A fresh directory for one test, removed afterwards. The program runs with
// it as its current directory and with HOME, XDG_CONFIG_HOME and
// XDG_DATA_HOME inside it, so that nothing of the user running the tests
// (settings, user additions) reaches it and nothing it might write escapes.
class CliSandbox {
public:
    CliSandbox() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestu-cli-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        root = pattern;
        std::filesystem::create_directories(root / "work");
    }
    CliSandbox(const CliSandbox&) = delete;
    CliSandbox& operator=(const CliSandbox&) = delete;
    ~CliSandbox() {
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }

    std::filesystem::path Work() const { return root / "work"; }
    std::filesystem::path ConfigDirectory() const { return root / "config" / "kestuconvert"; }
    std::filesystem::path DataDirectory() const { return root / "data" / "kestuconvert"; }
    std::string File(const std::string& name) const { return (Work() / name).string(); }

    // Runs tovix-cli with `arguments`, `input` on its standard input, and
    // `variables` ("NAME=value") added to or replacing the environment.
    CliResult Run(const std::vector<std::string>& arguments, const std::string& input = "",
                  const std::vector<std::string>& variables = {}) const {
        const std::filesystem::path inPath = root / "stdin";
        const std::filesystem::path outPath = root / "stdout";
        const std::filesystem::path errPath = root / "stderr";
        WriteWholeFile(inPath, input);

        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            if (text.rfind("HOME=", 0) == 0 || text.rfind("XDG_CONFIG_HOME=", 0) == 0 ||
                text.rfind("XDG_DATA_HOME=", 0) == 0)
                continue;
            const std::string name = text.substr(0, text.find('=') + 1);
            if (std::any_of(variables.begin(), variables.end(),
                            [&name](const std::string& v) { return v.rfind(name, 0) == 0; }))
                continue;
            environment.push_back(text);
        }
        environment.push_back("HOME=" + root.string());
        environment.push_back("XDG_CONFIG_HOME=" + (root / "config").string());
        environment.push_back("XDG_DATA_HOME=" + (root / "data").string());
        environment.insert(environment.end(), variables.begin(), variables.end());
        std::vector<char*> envp;
        for (std::string& text : environment) envp.push_back(text.data());
        envp.push_back(nullptr);

        std::string program = TOVIX_CLI_PATH;
        std::vector<std::string> argumentsCopy = arguments;
        std::vector<char*> argv{program.data()};
        for (std::string& argument : argumentsCopy) argv.push_back(argument.data());
        argv.push_back(nullptr);

        CliResult result;
        const pid_t child = fork();
        if (child == 0) {
            const int in = open(stdinPath.empty() ? inPath.c_str() : stdinPath.c_str(), O_RDONLY);
            const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 ||
                chdir(Work().c_str()) != 0)
                _exit(127);
            if (inChild) inChild();
            // A program that hangs is ended, and the test fails, rather than
            // stopping the whole suite.
            alarm(60);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        if (child > 0 && whileRunning) whileRunning(child);
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child) {
            ADD_FAILURE() << "could not run " << program;
            return result;
        }
        if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
        result.out = ReadWholeFile(outPath);
        result.err = ReadWholeFile(errPath);
        return result;
    }

    // Writes `source` to `name`.tvs and builds `name`.tvd from it; returns
    // the database's path.
    std::string BuildDatabase(const std::string& source, const std::string& name = "test") const {
        const std::string sourcePath = File(name + ".tvs");
        const std::string databasePath = File(name + ".tvd");
        WriteWholeFile(sourcePath, source);
        const CliResult built = Run({"db", "build", sourcePath, databasePath});
        EXPECT_EQ(built.status, 0) << built.err;
        return databasePath;
    }

    // Every file under the sandbox except the runner's own captures, with
    // its contents, so that a test can tell that a run changed nothing.
    std::vector<std::pair<std::string, std::string>> Snapshot() const {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string name = entry.path().filename().string();
            if (name == "stdin" || name == "stdout" || name == "stderr") continue;
            const std::string contents = entry.is_regular_file() ? ReadWholeFile(entry.path()) : "<dir>";
            files.emplace_back(entry.path().string(), contents);
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    std::filesystem::path root;
    // When set, the program's standard input is this file (a FIFO, say)
    // instead of the text given to Run.
    std::string stdinPath;
    // Called with the program's process id while it runs.
    std::function<void(pid_t)> whileRunning;
    // Called in the new process just before the program starts, to change
    // its descriptors or signals; only async-signal-safe calls belong here.
    std::function<void()> inChild;
};

}  // namespace kestu::test
