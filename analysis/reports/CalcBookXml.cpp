#include "reports/CalcBookXml.h"

#include "winapi/ProcessStart.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "classlib/CException.h"
#include "classlib/CString.h"
#include "framework/CommandFunc.h"
#include "winapi/FileApi.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"
#include "winapi/WinUser.h"

// ---- text conversion ----

namespace {

constexpr std::size_t kXmlTextBuffer = 0x20000;

struct XmlTextBuffer {
  char fixed[kXmlTextBuffer];
  char* heap = nullptr;
};
XmlTextBuffer g_ansiBuffer, g_utf8Buffer;

// Need: perChar bytes a wide character plus the terminator; the fixed buffer up to 0x20000 bytes.
const char* ConvertInto(XmlTextBuffer& b, const wchar_t* text, std::size_t perChar) {
  const std::wstring_view w = text != nullptr ? std::wstring_view(text) : std::wstring_view();
  const std::size_t need = perChar * w.size() + 1;
  char* out = b.fixed;
  if (need > kXmlTextBuffer) {
    std::free(b.heap);
    b.heap = static_cast<char*>(std::malloc(need));
    if (b.heap == nullptr) AfxThrowMemoryException();
    out = b.heap;
  }
  const std::string s = WideToUtf8(w);
  const std::size_t n = std::min(s.size(), need - 1);
  std::memcpy(out, s.data(), n);
  out[n] = 0;
  return out;
}

}  // namespace

// The narrow code page is UTF-8; the system code-page form keeps its own buffer and limit.
const char* WideToAnsiBuf(const wchar_t* text) { return ConvertInto(g_ansiBuffer, text, 3); }
const char* WideToUtf8Buf(const wchar_t* text) { return ConvertInto(g_utf8Buffer, text, 4); }

void FreeXmlTextBuffers() {
  for (XmlTextBuffer* b : {&g_ansiBuffer, &g_utf8Buffer}) {
    std::free(b->heap);
    b->heap = nullptr;
  }
}

// ---- document ----

CalcBookXml& InitCalcBookXml(CalcBookXml& book) {
  FreeCalcBookXml(book);
  book.doc = new TiXmlDocument();
  book.doc->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "no"));
  book.body = static_cast<TiXmlElement*>(book.doc->LinkEndChild(new TiXmlElement("body")));
  book.setting = static_cast<TiXmlElement*>(book.body->LinkEndChild(new TiXmlElement("setting")));
  book.content = static_cast<TiXmlElement*>(book.body->LinkEndChild(new TiXmlElement("doc")));
  book.current = book.content;
  return book;
}

void FreeCalcBookXml(CalcBookXml& book) {
  delete book.doc;
  FreeXmlTextBuffers();
  book = CalcBookXml();
}

namespace {

void SetXmlElementTextUtf8(TiXmlElement* e, const char* utf8) {
  e->LinkEndChild(new TiXmlText(utf8 != nullptr ? utf8 : ""));
  e->SetAttribute("xml:space", "preserve");
}

}  // namespace

void SetXmlElementText(TiXmlElement* element, const wchar_t* text) {
  if (element == nullptr) return;
  SetXmlElementTextUtf8(element, WideToUtf8Buf(text));
  FreeXmlTextBuffers();
}

TiXmlElement* AddXmlTextElement(TiXmlElement* parent, const char* name, const char* utf8) {
  if (parent == nullptr) return nullptr;
  auto* e = static_cast<TiXmlElement*>(parent->LinkEndChild(new TiXmlElement(name)));
  SetXmlElementTextUtf8(e, utf8);
  return e;
}

TiXmlElement* AddXmlTextElement(TiXmlElement* parent, const char* name, const wchar_t* text) {
  if (parent == nullptr) return nullptr;
  auto* e = static_cast<TiXmlElement*>(parent->LinkEndChild(new TiXmlElement(name)));
  SetXmlElementText(e, text);
  return e;
}

namespace {

bool IsOpenParagraphOf(const CalcBookXml& book, const TiXmlElement* parent) {
  return book.current != nullptr && book.current->Parent() == parent && book.paragraphOpen != 0 &&
         book.current->ValueStr() == "paragraph";
}

// One piece of text (at most one line feed, at its end) as a run of a paragraph.
void AddParagraphRun(CalcBookXml& book, TiXmlElement* parent, const std::wstring& piece, const XmlRunAttr* attr) {
  TiXmlElement* paragraph = book.current;
  if (!IsOpenParagraphOf(book, parent))
    paragraph = static_cast<TiXmlElement*>(parent->LinkEndChild(new TiXmlElement("paragraph")));
  book.paragraphOpen = piece.back() != L'\n' ? 1 : 0;
  TiXmlElement* run = AddXmlTextElement(paragraph, "run", piece.c_str());
  if (attr != nullptr) {
    if (attr->color != -1) run->SetAttribute("color", attr->color);
    if (attr->bold != -1) run->SetAttribute("bold", attr->bold);
    if (attr->indent != -1) run->SetAttribute("indent", attr->indent);
    if (attr->align != -1) run->SetAttribute("align", attr->align);
  }
  book.current = paragraph;
}

}  // namespace

void SetXmlParagraphAttr(CalcBookXml& book, const wchar_t* text, TiXmlElement* parent, const XmlRunAttr* attr) {
  if (parent == nullptr) parent = book.content;
  if (parent == nullptr || text == nullptr || *text == 0) return;
  AddParagraphRun(book, parent, text, attr);
}

void AddXmlParagraph(CalcBookXml& book, const wchar_t* text, TiXmlElement* parent, const XmlRunAttr* attr) {
  if (parent == nullptr) parent = book.content;
  if (parent == nullptr || text == nullptr || *text == 0) return;
  std::wstring rest = text;
  for (std::size_t at = 0; (at = rest.find(L"\r\n", at)) != std::wstring::npos;) rest.erase(at, 1);
  for (std::size_t lf; (lf = rest.find(L'\n')) != std::wstring::npos;) {
    AddParagraphRun(book, parent, rest.substr(0, lf + 1), attr);
    rest.erase(0, lf + 1);
  }
  if (!rest.empty()) SetXmlParagraphAttr(book, rest.c_str(), parent, attr);
}

// ---- tables ----

void AddXmlTable(CalcBookXml& book, const std::vector<double>& rates, int border, int widthRate) {
  if (book.content == nullptr) return;
  auto* t = static_cast<TiXmlElement*>(book.content->LinkEndChild(new TiXmlElement("table")));
  t->SetAttribute("widthRate", widthRate);
  t->SetAttribute("border", border);
  TiXmlElement* columns = AddXmlTextElement(t, "tableColumn", std::to_string(rates.size()).c_str());
  for (double r : rates) {
    char text[64];
    std::snprintf(text, sizeof text, "%G", r);
    AddXmlTextElement(columns, "columnRate", text);
  }
  FreeXmlTextBuffers();
  book.current = t;
  book.table = t;
}

void AddXmlTableRow(CalcBookXml& book, int count) {
  if (book.current == nullptr) return;
  for (int i = 0; i < count; ++i) book.current->LinkEndChild(new TiXmlElement("tableRow"));
  book.paragraphOpen = 0;
}

void AddXmlTableName(CalcBookXml& book, const wchar_t* caption) {
  TiXmlElement* e = AddXmlTextElement(book.content, "tableName", caption);
  if (e == nullptr) return;
  book.current = e;
  e->SetAttribute("align", 1);  // "medium"
}

XmlTableReader& InitXmlTableReader(XmlTableReader& reader, TiXmlElement* table, CalcBookXml* book) {
  DestroyTwoVectorRecord(reader);
  reader.table = table;
  reader.book = book;
  if (table == nullptr) return reader;
  for (TiXmlElement* e = table->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
    if (e->ValueStr() == "tableColumn")
      reader.columns = std::atoi(e->GetText() != nullptr ? e->GetText() : "0");
    else if (e->ValueStr() == "columnRate")
      reader.rates.push_back(std::atof(e->GetText() != nullptr ? e->GetText() : "0"));
    else if (e->ValueStr() == "tableRow")
      reader.rows.push_back(e);
  }
  return reader;
}

void DestroyTwoVectorRecord(XmlTableReader& reader) {
  reader.rows.clear();
  reader.rates.clear();
}

namespace {

TiXmlElement* CellOfRow(TiXmlElement* row, int column) {
  if (row == nullptr || column < 0) return nullptr;
  int k = 0;
  TiXmlElement* last = nullptr;
  for (TiXmlElement* c = row->FirstChildElement("tableCell"); c != nullptr; c = c->NextSiblingElement("tableCell"), ++k) {
    if (k == column) return c;
    last = c;
  }
  for (; k <= column; ++k) last = static_cast<TiXmlElement*>(row->LinkEndChild(new TiXmlElement("tableCell")));
  return last;
}

}  // namespace

TiXmlElement* GetXmlTableCell(XmlTableReader& reader, int row, int column) {
  if (row < 0 || row >= static_cast<int>(reader.rows.size())) return nullptr;
  return CellOfRow(reader.rows[static_cast<std::size_t>(row)], column);
}

void SetXmlTableCell(XmlTableReader&, TiXmlElement* row, int first, int count, int vMerge) {
  if (row == nullptr || first < 0 || count < 1) return;
  CellOfRow(row, first + count - 1);
  for (int k = 0; k < count; ++k) {
    auto* set = static_cast<TiXmlElement*>(CellOfRow(row, first + k)->LinkEndChild(new TiXmlElement("cellSet")));
    if (count > 1) set->SetAttribute("hMerge", k == 0 ? count : 0);
    if (vMerge >= 0) set->SetAttribute("vMerge", vMerge);
  }
}

void MergeXmlTableCells(CalcBookXml& book, int firstRow, int firstColumn, int rows, int columns) {
  XmlTableReader reader;
  InitXmlTableReader(reader, book.table, &book);
  for (int i = 0; i < rows; ++i) {
    const int r = firstRow + i;
    if (r < 0 || r >= static_cast<int>(reader.rows.size())) continue;
    SetXmlTableCell(reader, reader.rows[static_cast<std::size_t>(r)], firstColumn, columns, rows < 2 ? -1 : i == 0 ? rows : 0);
  }
  DestroyTwoVectorRecord(reader);
}

void SetXmlTableCellText(CalcBookXml& book, int row, int column, const wchar_t* text, const XmlRunAttr* attr) {
  XmlTableReader reader;
  InitXmlTableReader(reader, book.table, &book);
  if (TiXmlElement* cell = GetXmlTableCell(reader, row, column)) AddXmlParagraph(book, text, cell, attr);
  DestroyTwoVectorRecord(reader);
}

// ---- pictures ----

void AddXmlPicture(CalcBookXml& book) {
  if (book.content != nullptr) book.content->LinkEndChild(new TiXmlElement("PicSection"));
}

void AddXmlParagraphPicture(CalcBookXml& book, const wchar_t* path) {
  if (book.content == nullptr) return;
  TiXmlElement* paragraph = book.current;
  if (!IsOpenParagraphOf(book, book.content))
    paragraph = static_cast<TiXmlElement*>(book.content->LinkEndChild(new TiXmlElement("paragraph")));
  book.current = AddXmlTextElement(paragraph, "picture", path != nullptr ? path : L"");
}

// ---- file ----

std::string CalcBookXmlText(const CalcBookXml& book) {
  std::string out;
  if (book.doc == nullptr) return out;
  // The document's own printer, as a text-mode file stores it: each line break as CR LF.
  char* buffer = nullptr;
  std::size_t size = 0;
  FILE* mem = open_memstream(&buffer, &size);
  if (mem == nullptr) return out;
  book.doc->Print(mem, 0);
  std::fclose(mem);
  out.reserve(size + size / 16);
  for (std::size_t i = 0; i < size; ++i) {
    if (buffer[i] == '\n') out += '\r';
    out += buffer[i];
  }
  std::free(buffer);
  return out;
}

bool SaveCalcBookXml(const CalcBookXml& book, const CString& path) {
  bool ok = false;
  CString reason;
  if (book.doc != nullptr && !path.IsEmpty()) {
    // Written beside the file and renamed over it; the system's reason when it cannot be.
    const std::string text = CalcBookXmlText(book);
    ok = WriteFileWhole(path.GetString(), text.data(), text.size()) != FALSE;
    if (!ok) reason = CString(L"：") + LastSystemErrorText().c_str();
  }
  FreeXmlTextBuffers();
  if (!ok) CommandFunc::RefPrint(CString(L"计算书文件无法写入：") + path + reason, 1);
  return ok;
}

// ---- converter ----

std::wstring OfficeReportCommandLine(const std::wstring& module, const CString& xmlPath, const CString& officePath,
                                     const CString& folder, const wchar_t* option, const wchar_t* extra) {
  std::wstring dir = module.substr(0, module.find_last_of(L'\\') == std::wstring::npos ? 0 : module.find_last_of(L'\\'));
  std::wstring exe;
  for (wchar_t c : dir) exe += c == L'\\' ? std::wstring(L"//") : std::wstring(1, c);
  exe += L"//qelOfficeReport.exe ";
  const auto quoted = [](const std::wstring& v) { return L"\"" + v + L"\""; };
  std::wstring line = quoted(exe) + L" " + quoted(xmlPath.GetString()) + L" " + quoted(officePath.GetString()) + L" " +
                      quoted(std::wstring(folder.GetString()) + L" ") + L" " + quoted(extra != nullptr ? extra : L"");
  if (option != nullptr) line += L" " + quoted(option);
  return line;
}

bool RunOfficeReport(const CString& xmlPath, const CString& officePath, const CString& folder, const wchar_t* option,
                     const wchar_t* extra) {
  // Each value whole, however it is spelt (quotes and spaces in a project path too); the document
  // is there, or the command fails, once the converter has ended.
  std::vector<std::wstring> args = {xmlPath.GetString(), officePath.GetString(), folder.GetString(),
                                    extra != nullptr ? extra : L""};
  if (option != nullptr) args.emplace_back(option);
  std::string output;
  const int code = RunProgramAndWait(L"qelOfficeReport.exe", args, output);
  if (code < 0) {
    CommandFunc::RefPrint(CString(L"无法启动文档转换程序qelOfficeReport。") + Utf8ToWide(output).c_str(), 1);
    return false;
  }
  CString exited;
  exited.Format(L"qelOfficeReport exited with code %d", code);
  CommandFunc::RefPrint(exited, 1);
  if (code != 0) {
    CommandFunc::RefPrint(CString(L"文档") + officePath + L"未能生成：" + Utf8ToWide(output).c_str(), 1);
    return false;
  }
  return true;
}
