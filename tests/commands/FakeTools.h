// Stand-ins for the system's programs, put first on PATH so that a script under test calls them.
#pragma once

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/FileText.h"
#include "support/TempDir.h"

struct ScriptRun {
    int code = -1;
    std::string out, err;
};

// Runs a shell command line with its output and errors caught in files of dir, and no input.
inline ScriptRun RunCommand(const TempDir& dir, const std::string& command) {
    const std::string line = command + " >" + dir.File("out") + " 2>" + dir.File("err") + " </dev/null";
    const int status = std::system(line.c_str());
    return ScriptRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileText(dir.File("out")), FileText(dir.File("err"))};
}

// A directory of executable shell scripts.
class FakeTools {
public:
    explicit FakeTools(const TempDir& dir) : m_bin(dir.File("bin")) { std::filesystem::create_directories(m_bin); }

    // Writes an executable script called name with the body after its #! line.
    void Add(const std::string& name, const std::string& body) const {
        const std::string path = m_bin + "/" + name;
        std::ofstream(path) << "#!/usr/bin/env bash\n" << body;
        ::chmod(path.c_str(), 0755);
    }
    // Runs a command with these tools first on PATH and the environment assignments before it.
    ScriptRun Run(const TempDir& dir, const std::string& env, const std::string& command) const {
        return RunCommand(dir, "env PATH=" + m_bin + ":/usr/bin:/bin " + env + " " + command);
    }

private:
    std::string m_bin;
};
