# bash completion of tovix-cli: subcommands, options and the unit names of
# the database the command would use, which tovix-cli itself lists.

_tovix_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    # A word opened with a quote is completed without it; the candidates are
    # quoted again below.
    local word=$cur
    case $word in
        \"*) word=${word#\"} ;;
        \'*) word=${word#\'} ;;
    esac
    word=${word//\\ / }

    # The words before it as the program will get them: quotes and
    # backslashes taken off.
    local -a before=()
    local i w
    for ((i = 1; i < COMP_CWORD; i++)); do
        w=${COMP_WORDS[i]}
        # bash splits "--database=FILE" at the "="; without it the value is
        # the word after the option, as tovix-cli also reads it.
        [[ $w == "=" ]] && continue
        case $w in
            \"*\") w=${w:1:${#w}-2} ;;
            \'*\') w=${w:1:${#w}-2} ;;
            *) w=${w//\\/} ;;
        esac
        before+=("$w")
    done

    local candidates status
    candidates=$(command tovix-cli complete "${before[@]}" "$word" 2>/dev/null)
    status=$?
    COMPREPLY=()
    if [[ $status -eq 1 ]]; then
        # A file name: the shell's own completion.
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        compopt -o filenames 2>/dev/null
        return 0
    fi
    local line
    while IFS= read -r line; do
        [[ -n $line ]] && COMPREPLY+=("$(printf '%q' "$line")")
    done <<< "$candidates"
    return 0
}

complete -F _tovix_cli tovix-cli
