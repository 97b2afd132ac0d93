# fish completion of tovix-cli: subcommands, options and the unit names of
# the database the command would use, which tovix-cli itself lists.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later

function __tovix_cli_candidates
    set -l words (commandline -opc)
    set -e words[1]
    # The word as typed, its quotes and backslashes taken off; a quote not
    # yet closed is dropped.
    set -l token (commandline -ct)
    set -l current (string unescape -- $token 2>/dev/null; or string trim --left --chars='"\'' -- $token)
    command tovix-cli complete $words "$current" 2>/dev/null
    if test $status -eq 1
        # A file, also as the value of "--name=": the path after the "=".
        set -l option (string match -r -- '^--[^=]*=' $current)
        for path in (__fish_complete_path (string replace -r -- '^--[^=]*=' '' $current))
            printf '%s%s\n' "$option" "$path"
        end
    end
end

complete -c tovix-cli -f -a '(__tovix_cli_candidates)'
