#pragma once
#include <string>

// The manual page (troff, section 1) made from the --help text, so the two never disagree.
// The help text's form: a "Usage:" line, description paragraphs, then sections that open with a
// line like "Options:" and hold entries "  TERM   text" whose long texts go on indented lines.
std::string ManPage(const std::string& usage, const std::string& version);
