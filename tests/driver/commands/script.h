// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

// One command of a play script.
struct ScriptLine {
  std::string where;  // "file:line"
  std::string text;
};

using Script = std::deque<ScriptLine>;

Script ParseScript(const std::string& text, const std::string& fileName);
// Throws when the file cannot be read.
Script ReadScript(const std::filesystem::path& file);
// The script that `include NAME` on this line means: NAME is looked for beside the line's own file,
// then from the project's folder.
Script ReadInclude(const ScriptLine& line, const std::string& name);

// The words of a line up to any comment. A quoted word keeps its quotes and may hold \n and \".
std::vector<std::string> SplitWords(const std::string& line);
bool IsQuoted(const std::string& word);
std::string Unquoted(const std::string& word);
std::string Quoted(const std::string& text);
double ToNumber(const std::string& word);
// The rest of the line after its first words, as written, or unquoted if it is one quotation.
std::string RestOfLine(const std::string& line, int wordsToSkip);
