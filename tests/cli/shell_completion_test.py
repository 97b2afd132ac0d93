#!/usr/bin/env python3
# Types half-finished tovix-cli command lines into a real interactive bash
# (with bash-completion), zsh (with compinit) or fish through a
# pseudo-terminal, presses TAB, and compares the line the shell is left with.
# Usage: shell_completion_test.py bash|zsh|fish SCRIPTS_DIR BIN_DIR
# Exit status 0 when every case passes, 1 when one fails, 77 when the shell
# (or bash-completion) is not installed.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
import os
import pty
import re
import select
import shutil
import signal
import sys
import tempfile
import time

# The key the test binds to print the line being edited between these
# markers and clear it.
SHOW_KEY = "\x18p"  # Ctrl-X p
SHOWN = re.compile(r"<<LINE:(.*?):LINE>>", re.S)
TIMEOUT = 20.0


class Shell:
    """An interactive shell on the other side of a pseudo-terminal."""

    def __init__(self, argv, env):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            try:
                os.execvpe(argv[0], argv, env)
            finally:
                os._exit(127)
        self.output = ""

    def send(self, text):
        os.write(self.fd, text.encode())

    def expect(self, pattern):
        """Reads until `pattern` matches what came since the last match."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            match = pattern.search(self.output)
            if match:
                seen = self.output[: match.end()]
                self.output = self.output[match.end():]
                return match, seen
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise TimeoutError("no %r in: %r" % (pattern.pattern, self.output[-2000:]))
            ready, _, _ = select.select([self.fd], [], [], remaining)
            if ready:
                try:
                    data = os.read(self.fd, 65536)
                except OSError:
                    data = b""
                if not data:
                    raise TimeoutError("the shell ended: %r" % self.output[-2000:])
                self.output += data.decode("utf-8", "replace")

    def run(self, command):
        """Runs a setup command and waits for its mark, which the echo of the
        typed line cannot show (the quotes are in the way)."""
        self.send(command + "; echo DONE''MARK\n")
        self.expect(re.compile(r"DONEMARK"))

    def line_after(self, keys):
        """Types `keys` and returns the line as the shell then holds it, and
        everything the shell wrote meanwhile (a list of candidates)."""
        self.send(keys + SHOW_KEY)
        match, seen = self.expect(SHOWN)
        return match.group(1), seen

    def close(self):
        try:
            os.kill(self.pid, signal.SIGKILL)
            os.waitpid(self.pid, 0)
        except OSError:
            pass
        os.close(self.fd)


BASH_COMPLETION = "/usr/share/bash-completion/bash_completion"

# How each shell is started, and the commands that set it up: the prompt,
# its completion system with the script, and the key that shows the line.
SHELLS = {
    "bash": (["bash", "--norc", "--noprofile", "-i"], [
        "PS1='$ '; source " + BASH_COMPLETION,
        "_show() { printf '\\n<<LINE:%s:LINE>>\\n' \"$READLINE_LINE\"; READLINE_LINE=; }; "
        "bind -x '\"\\C-xp\": _show'",
    ]),
    "zsh": (["zsh", "-f", "-i"], [
        "PS1='$ '; fpath=({scripts} $fpath); autoload -Uz compinit; compinit -u -D",
        "_show() { zle -I; print -r -- \"<<LINE:$BUFFER:LINE>>\"; BUFFER=; }; "
        "zle -N _show; bindkey '^Xp' _show",
    ]),
    "fish": (["fish", "--no-config", "-i"], [
        "set -g fish_greeting; function fish_prompt; echo '$ '; end; source {scripts}/tovix-cli.fish",
        "bind \\cxp 'printf \"\\n<<LINE:%s:LINE>>\\n\" (commandline); commandline \"\"'",
    ]),
}


def start_shell(name, scripts, env):
    argv, setup = SHELLS[name]
    if shutil.which(argv[0]) is None or (name == "bash" and not os.path.exists(BASH_COMPLETION)):
        return None
    if name == "bash":
        # bash-completion loads the script on first use from the user's
        # completions folder, as it loads the installed one.
        folder = os.path.join(env["XDG_DATA_HOME"], "bash-completion", "completions")
        os.makedirs(folder)
        os.symlink(os.path.join(scripts, "tovix-cli.bash"), os.path.join(folder, "tovix-cli"))
    shell = Shell(argv, env)
    for command in setup:
        shell.run(command.replace("{scripts}", scripts))
    return shell


# What each shell is given, and the line it must be left with. "{files}"
# stands for a folder holding "my file.ini" and "other.ini". The three
# shells quote alike where their lines are the same.
COMMON_CASES = [
    # Blanks, brackets and parentheses escaped, also after a slash.
    ("tovix-cli 1 gallon\\ \\[US\\ d\t", "tovix-cli 1 gallon\\ \\[US\\ dry\\] "),
    ("tovix-cli 1 Btu\\ \\(th\\)/mi\t", "tovix-cli 1 Btu\\ \\(th\\)/min "),
    # TO is taken from the categories of a quoted FROM.
    ('tovix-cli 1 "gallon [US]" litr\t', 'tovix-cli 1 "gallon [US]" litre '),
    ("tovix-cli fa\t", "tovix-cli factor "),
    ("tovix-cli --category=Len\t", "tovix-cli --category=Length "),
    ("tovix-cli --category Shoe\\ sizes\\ \\(m\t", "tovix-cli --category Shoe\\ sizes\\ \\(men\\) "),
    # The options of a command only after it.
    ("tovix-cli units --t\t", "tovix-cli units --tsv "),
    ("tovix-cli 1 m ft --t\t", "tovix-cli 1 m ft --t"),
    # File names, after an option with a blank or with "=".
    ("tovix-cli --database {files}/my\t", "tovix-cli --database {files}/my\\ file.ini "),
    ("tovix-cli --settings={files}/oth\t", "tovix-cli --settings={files}/other.ini "),
]
CASES = {
    "bash": COMMON_CASES + [
        # Inside an opened quote the name goes in as it is written, and the
        # quote is closed.
        ('tovix-cli 1 "foot [U\t', 'tovix-cli 1 "foot [US survey]" '),
        ("tovix-cli 1 'SG (2\t", "tovix-cli 1 'SG (20 °C)' "),
        ("tovix-cli 1 'baker\t", "tovix-cli 1 'baker'\\''s dozen' "),
        ("tovix-cli --category \"Shoe sizes (m\t", "tovix-cli --category \"Shoe sizes (men)\" "),
        # A second TAB after a partial completion goes on from it.
        ("tovix-cli 1 gallon\\ [U\t", "tovix-cli 1 gallon\\ \\[U"),
        ("tovix-cli 1 gallon\\ [U\tS\\ d\t", "tovix-cli 1 gallon\\ \\[US\\ dry\\] "),
        ("tovix-cli 1 Btu\\ \\(I\t", "tovix-cli 1 Btu\\ \\(IT\\)"),
        ("tovix-cli 1 SG\\ \\(6\t", "tovix-cli 1 SG\\ \\(60\\ °F\\) "),
        # Letters typed in capitals are kept where names differ in case.
        ("tovix-cli 1 BTU\t", "tovix-cli 1 BTU "),
        ("tovix-cli 1 \"gallon [US]\" metre\t", "tovix-cli 1 \"gallon [US]\" metre"),
        ("tovix-cli 12 inch metr\t", "tovix-cli 12 inch metre "),
        ("tovix-cli -- -40 degree\\ C\t", "tovix-cli -- -40 degree\\ Celsius"),
        ("tovix-cli eval --in\t", "tovix-cli eval --input "),
        ("tovix-cli --database \"{files}/oth\t", "tovix-cli --database \"{files}/other.ini\" "),
        ("tovix-cli db dump {files}/m\t", "tovix-cli db dump {files}/my\\ file.ini "),
        ("tovix-cli --user={files}/my\t", "tovix-cli --user={files}/my\\ file.ini "),
    ],
    "zsh": COMMON_CASES + [
        ('tovix-cli 1 "foot [U\t', 'tovix-cli 1 "foot [US survey]" '),
    ],
    "fish": COMMON_CASES + [
        ('tovix-cli 1 "cubic foot per m\t', 'tovix-cli 1 "cubic foot per minute" '),
    ],
}


def main():
    name, scripts, bin_dir = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    with tempfile.TemporaryDirectory() as home:
        # A home of its own, so that no settings or user additions of the
        # user running the tests change the candidates.
        env = {
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, "config"),
            "XDG_DATA_HOME": os.path.join(home, "data"),
            "PATH": bin_dir + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
            "TERM": "dumb",
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "INPUTRC": "/dev/null",
            "HISTFILE": "/dev/null",
        }
        files = os.path.join(home, "files")
        os.makedirs(files)
        for file_name in ("my file.ini", "other.ini"):
            open(os.path.join(files, file_name), "w").close()
        shell = start_shell(name, scripts, env)
        if shell is None:
            print("%s (or bash-completion) is not installed: skipped" % name)
            return 77
        failures = 0
        try:
            for keys, expected in CASES[name]:
                keys, expected = keys.replace("{files}", files), expected.replace("{files}", files)
                line, _ = shell.line_after(keys)
                if line != expected:
                    failures += 1
                    print("FAILED: %r\n  gave     %r\n  expected %r" % (keys, line, expected))
        finally:
            shell.close()
        print("%s: %d cases, %d failed" % (name, len(CASES[name]), failures))
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
