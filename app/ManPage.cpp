#include "app/ManPage.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <sstream>

namespace app {
namespace {

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// "-h, --help" in bold, then the value name in italics for flags that take one.
std::string OptionTag(const CLI::Option& opt) {
  std::string tag;
  auto add = [&tag](const std::string& name) {
    if (!tag.empty()) tag += ", ";
    tag += "\\fB" + RoffText(name) + "\\fR";
  };
  for (const auto& s : opt.get_snames()) add("-" + s);
  for (const auto& l : opt.get_lnames()) add("--" + l);
  // The value name exactly as --help shows it; a flag without a value has none.
  if (auto value = opt.get_type_name(); !value.empty()) tag += " \\fI" + RoffText(value) + "\\fR";
  return tag;
}

void Paragraph(std::ostringstream& out, const ManParagraph& p) {
  if (p.tag.empty()) {
    out << ".PP\n" << RoffText(p.text) << "\n";
  } else {
    out << ".TP\n\\fB" << RoffText(p.tag) << "\\fR\n" << RoffText(p.text) << "\n";
  }
}

}  // namespace

std::string RoffText(const std::string& text) {
  std::string out;
  bool lineStart = true;
  for (char c : text) {
    // A line that starts with a control character would be read as a request.
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
    lineStart = c == '\n';
  }
  return out;
}

std::string ManPage(const CLI::App& flags, const ManPageInfo& info) {
  std::ostringstream out;
  out << ".TH " << Upper(info.name) << " " << info.section << " \"" << info.date << "\" \""
      << RoffText(info.version) << "\" \"Games\"\n";
  out << ".SH NAME\n" << RoffText(info.name) << " \\- " << RoffText(info.summary) << "\n";
  out << ".SH SYNOPSIS\n.B " << RoffText(info.name) << "\n[\\fIOPTIONS\\fR]\n";
  out << ".SH DESCRIPTION\n";
  for (const auto& p : info.description) Paragraph(out, p);
  out << ".SH OPTIONS\n";
  for (const CLI::Option* opt : flags.get_options()) {
    if (!opt->nonpositional()) continue;
    out << ".TP\n" << OptionTag(*opt) << "\n" << RoffText(opt->get_description()) << "\n";
  }
  for (const auto& section : info.after) {
    out << ".SH " << Upper(section.title) << "\n";
    for (const auto& p : section.paragraphs) Paragraph(out, p);
  }
  return out.str();
}

}  // namespace app
