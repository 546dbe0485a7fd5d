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

bool SaveCalcBookXml(const CalcBookXml& book, const CString& path) {
  if (book.doc != nullptr && !path.IsEmpty()) {
    const std::string native = ToNativePath(path.GetString());
    if (FILE* f = std::fopen(native.c_str(), "wb")) {
      const bool ok = book.doc->SaveFile(f);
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
  if (option != nullptr && *option != 0) args += L" \"" + std::wstring(option) + L"\"";
  if (extra != nullptr && *extra != 0) args += L" \"" + std::wstring(extra) + L"\"";
  if (args.size() > 2048) args.resize(2048);
  const std::wstring exe = GetProgramFolder() + L"\\qelOfficeReport.exe";
  ShellExecuteW(nullptr, L"open", exe.c_str(), args.c_str(), L"", SW_SHOWDEFAULT);
}
