// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/commands/script.h"

#include <fstream>
#include <sstream>

#include "platform/storage/install_folder.h"

namespace {

// Reads play scripts into numbered lines and takes single lines apart into words, numbers and
// quotations. A line stays raw text in its Script until SplitWords or RestOfLine is called on it,
// and its "file:line" mark is also what ReadInclude uses to find the including file. Quoted and
// Unquoted undo each other, with EndOfWord following the same escapes to find where a quotation
// ends.
size_t EndOfWord(const std::string& line, size_t start) {
  if (line[start] != '"') return std::min(line.find_first_of(" \t\r", start), line.size());
  for (size_t i = start + 1; i < line.size(); ++i) {
    if (line[i] == '"') return i + 1;
    // Steps over the escaped character, so that \" does not end the quotation.
    if (line[i] == '\\') ++i;
  }
  throw std::runtime_error("a quotation is not closed");
}

}  // namespace

Script ParseScript(const std::string& text, const std::string& fileName) {
  Script script;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // Blank lines and comments are stored too, since the line number is taken from the size of the
    // script.
    script.push_back({fmt::format("{}:{}", fileName, script.size() + 1), line});
  }
  return script;
}

Script ReadScript(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  return ParseScript({std::istreambuf_iterator<char>(stream), {}}, file);
}

Script ReadInclude(const ScriptLine& line, const std::string& name) {
  // The last colon is the one before the line number; earlier ones belong to the path.
  const std::filesystem::path file = line.where.substr(0, line.where.rfind(':'));
  for (const auto& folder : {file.parent_path(), InstallFolder() / "source"}) {
    if (exists(folder / name)) return ReadScript(folder / name);
  }
  // Found in neither folder, the name is tried as it stands, and ReadScript throws if that fails
  // too.
  return ReadScript(name);
}

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  size_t start = 0;
  // A # starts a comment only where a word could start: "tap a#b # note" gives "tap" and "a#b".
  while ((start = line.find_first_not_of(" \t\r", start)) != line.npos && line[start] != '#') {
    const size_t end = EndOfWord(line, start);
    words.push_back(line.substr(start, end - start));
    start = end;
  }
  return words;
}

bool IsQuoted(const std::string& word) {
  return word.size() >= 2 && word.front() == '"';
}

std::string Unquoted(const std::string& word) {
  if (!IsQuoted(word)) return word;
  std::string text;
  for (size_t i = 1; i + 1 < word.size(); ++i) {
    const bool escaped = word[i] == '\\';
    i += escaped;
    // Only \n has a meaning of its own; any other escaped character stands for itself.
    text += escaped && word[i] == 'n' ? '\n' : word[i];
  }
  return text;
}

std::string Quoted(const std::string& text) {
  std::string word = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\' || c == '\n') word += '\\';
    word += c == '\n' ? 'n' : c;
  }
  return word + '"';
}

double ToNumber(const std::string& word) {
  char* end = nullptr;
  const double number = std::strtod(word.c_str(), &end);
  // *end turns away "12px", and isfinite turns away "nan", "inf" and numbers too large for a
  // double.
  if (word.empty() || *end || !std::isfinite(number))
    throw std::runtime_error(word + " is no number");
  return number;
}

std::string RestOfLine(const std::string& line, int wordsToSkip) {
  const std::vector<std::string> words = SplitWords(line);
  if (std::ssize(words) == wordsToSkip + 1) return Unquoted(words.back());

  size_t start = 0;
  size_t end = 0;
  for (int i = 0; i < std::ssize(words); ++i) {
    // Searching on from the end of the word before finds repeated words each at their own place.
    // With one word skipped, "say a  a # x" gives "a  a": the inner spaces stay and the comment
    // goes.
    end = line.find(words[i], end);
    if (i == wordsToSkip) start = end;
    end += words[i].size();
  }
  return line.substr(start, end - start);
}
