/*
 * Builds a calculation book as a TinyXML tree in memory, saves it and starts the converter on it.
 * InitCalcBookXml must run first, since the writers do nothing while the content element is null.
 * Text and pictures share one state, the current element and the paragraphOpen flag, which decide
 * whether the next piece continues a paragraph or starts a new one.
 */
#include "review/CalcBookXml.h"

#include <tinyxml.h>

#include <cstdio>
#include <string>

#include "classlib/CString.h"
#include "framework/CommandFunc.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"
#include "winapi/WinUser.h"

void InitCalcBookXml(CalcBookXml& book) {
  // Frees the previous tree, so the record must be default-constructed or already in use, never
  // uninitialised.
  FreeCalcBookXml(book);
  book.doc = new TiXmlDocument();
  book.doc->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  book.body = static_cast<TiXmlElement*>(book.doc->LinkEndChild(new TiXmlElement("body")));
  book.setting = static_cast<TiXmlElement*>(book.body->LinkEndChild(new TiXmlElement("setting")));
  book.content = static_cast<TiXmlElement*>(book.body->LinkEndChild(new TiXmlElement("doc")));
  book.current = book.content;
}

void FreeCalcBookXml(CalcBookXml& book) {
  delete book.doc;
  // The element pointers point into the deleted tree, so they are cleared with it; a second call
  // then deletes null.
  book = CalcBookXml();
}

TiXmlElement* AddXmlTextElement(TiXmlElement* parent, const char* name, const char* utf8) {
  if (parent == nullptr) return nullptr;
  auto* e = new TiXmlElement(name);
  e->LinkEndChild(new TiXmlText(utf8));
  parent->LinkEndChild(e);
  return e;
}

TiXmlElement* AddXmlTextElement(TiXmlElement* parent, const char* name, const wchar_t* text) {
  return AddXmlTextElement(parent, name, WideToUtf8(text != nullptr ? text : L"").c_str());
}

namespace {

// Requires the current element itself to be a paragraph directly under this parent, so switching
// parents starts a new one.
bool IsOpenParagraphOf(const CalcBookXml& book, const TiXmlElement* parent) {
  return book.current != nullptr && book.current->Parent() == parent && book.paragraphOpen != 0 &&
         book.current->ValueStr() == "paragraph";
}

// One piece of text (at most one line feed, at its end) as a run of a paragraph.
void AddParagraphRun(CalcBookXml& book, TiXmlElement* parent, const std::wstring& piece) {
  TiXmlElement* paragraph = book.current;
  if (!IsOpenParagraphOf(book, parent))
    paragraph = static_cast<TiXmlElement*>(parent->LinkEndChild(new TiXmlElement("paragraph")));
  // Set only after the test above has read the old flag. The piece must not be empty, because
  // back() is used.
  book.paragraphOpen = piece.back() != L'\n' ? 1 : 0;
  AddXmlTextElement(paragraph, "run", piece.c_str());
  book.current = paragraph;
}

}  // namespace

void AddXmlParagraph(CalcBookXml& book, const wchar_t* text, TiXmlElement* parent) {
  if (parent == nullptr) parent = book.content;
  if (parent == nullptr || text == nullptr || *text == 0) return;
  std::wstring rest = text;
  // Only a CR directly before an LF goes; a lone CR stays in the text.
  for (std::size_t at; (at = rest.find(L"\r\n")) != std::wstring::npos;) rest.erase(at, 1);
  // For example "a\r\nb" gives the run "a\n", which closes its paragraph, then "b" in a new
  // paragraph left open.
  for (std::size_t lf; (lf = rest.find(L'\n')) != std::wstring::npos;) {
    AddParagraphRun(book, parent, rest.substr(0, lf + 1));
    rest.erase(0, lf + 1);
  }
  if (!rest.empty()) AddParagraphRun(book, parent, rest);
}

void AddXmlParagraphPicture(CalcBookXml& book, const wchar_t* path) {
  if (book.content == nullptr) return;
  TiXmlElement* paragraph = book.current;
  if (!IsOpenParagraphOf(book, book.content))
    paragraph = static_cast<TiXmlElement*>(book.content->LinkEndChild(new TiXmlElement("paragraph")));
  // With the picture as current element, the next text fails the open-paragraph test and starts a
  // new paragraph.
  book.current = AddXmlTextElement(paragraph, "picture", path != nullptr ? path : L"");
}

bool SaveCalcBookXml(const CalcBookXml& book, const CString& path) {
  if (book.doc != nullptr && !path.IsEmpty()) {
    const std::string native = ToNativePath(path.GetString());
    if (FILE* f = std::fopen(native.c_str(), "wb")) {
      const bool ok = book.doc->SaveFile(f);
      // fclose comes first in the condition so the file is closed even after a failed save, and a
      // failed final flush counts as failure.
      if (std::fclose(f) == 0 && ok) return true;
    }
  }
  CommandFunc::RefPrint(CString(L"计算书文件无法写入：") + path, 1);
  return false;
}

void RunOfficeReport(const CString& xmlPath, const CString& officePath, const CString& folder, const wchar_t* option,
                     const wchar_t* extra) {
  std::wstring args = L"\"" + std::wstring(xmlPath.GetString()) + L"\" \"" + std::wstring(officePath.GetString()) + L"\" \"" +
                      std::wstring(folder.GetString()) + L"\"";
  // An empty option or extra adds no argument at all, not an empty pair of quotes.
  if (option != nullptr && *option != 0) args += L" \"" + std::wstring(option) + L"\"";
  if (extra != nullptr && *extra != 0) args += L" \"" + std::wstring(extra) + L"\"";
  if (args.size() > 2048) args.resize(2048);
  const std::wstring exe = GetProgramFolder() + L"\\qelOfficeReport.exe";
  ShellExecuteW(nullptr, L"open", exe.c_str(), args.c_str(), L"", SW_SHOWDEFAULT);
}
