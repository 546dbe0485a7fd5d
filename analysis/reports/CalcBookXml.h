#pragma once
// Calculation-book XML documents: root "body" with "setting" and "doc"; headings, paragraphs of runs,
// tables with merged cells, pictures; the saved file and its hand-over to the office-document converter.
#include <vector>

#include "classlib/CString.h"

class TiXmlDocument;
class TiXmlElement;

/// The document being written and its main elements; new entries go under the current element.
struct CalcBookXml {
  TiXmlDocument* doc = nullptr;  ///< owned
  TiXmlElement* body = nullptr;
  TiXmlElement* setting = nullptr;
  TiXmlElement* content = nullptr;  ///< "doc"
  TiXmlElement* current = nullptr;
  TiXmlElement* table = nullptr;  ///< the table the cell operations work on
  int paragraphOpen = 0;  ///< the current paragraph takes the next text's first line
};

/// Attributes of a run; -1 leaves one out.
struct XmlRunAttr {
  int align = -1;
  int color = -1;  ///< 0x00BBGGRR
  int bold = -1;
  int indent = -1;
};

/// Row index of a table (a snapshot: rows added later are not in it).
struct XmlTableReader {
  int columns = 0;  ///< the text of "tableColumn"
  std::vector<double> rates;  ///< "columnRate" elements directly under the table (none in tables made here)
  TiXmlElement* table = nullptr;
  std::vector<TiXmlElement*> rows;
  CalcBookXml* book = nullptr;
};

/// Creates the document (declaration, "body" holding "setting" and "doc"); the current element is "doc".
CalcBookXml& InitCalcBookXml(CalcBookXml& book);
/// Deletes the document and clears the record.
void FreeCalcBookXml(CalcBookXml& book);
/// Appends an element holding the text (with xml:space="preserve") to the parent and returns it (null
/// without a parent).
TiXmlElement* AddXmlTextElement(TiXmlElement* parent, const char* name, const wchar_t* text);
TiXmlElement* AddXmlTextElement(TiXmlElement* parent, const char* name, const char* utf8);
/// Appends the text as the element's text node and marks the element xml:space="preserve".
void SetXmlElementText(TiXmlElement* element, const wchar_t* text);
/// Writes the text as "paragraph" elements of "run"s under the parent (the "doc" element when null), one
/// per line (CR LF read as LF); a text without a closing line feed leaves its paragraph open for the next.
void AddXmlParagraph(CalcBookXml& book, const wchar_t* text, TiXmlElement* parent = nullptr,
                     const XmlRunAttr* attr = nullptr);
/// One piece without an inner line feed as a run; nothing for an empty text.
void SetXmlParagraphAttr(CalcBookXml& book, const wchar_t* text, TiXmlElement* parent = nullptr,
                         const XmlRunAttr* attr = nullptr);

/// A "table" under "doc" with a "tableColumn" of the rates ("%G"); it becomes the current element and table.
void AddXmlTable(CalcBookXml& book, const std::vector<double>& rates, int border, int widthRate);
/// count empty rows under the current element (the table just made).
void AddXmlTableRow(CalcBookXml& book, int count);
/// A "tableName" caption under "doc", centred (align 1); it becomes the current element.
void AddXmlTableName(CalcBookXml& book, const wchar_t* caption);
XmlTableReader& InitXmlTableReader(XmlTableReader& reader, TiXmlElement* table, CalcBookXml* book);
void DestroyTwoVectorRecord(XmlTableReader& reader);
/// Cell column of row row, appending empty cells up to it; null for a row outside the table.
TiXmlElement* GetXmlTableCell(XmlTableReader& reader, int row, int column);
/// "cellSet" on columns first .. first + count - 1 of the row: hMerge count, 0 ... for count > 1; vMerge when
/// vMerge >= 0.
void SetXmlTableCell(XmlTableReader& reader, TiXmlElement* row, int first, int count, int vMerge);
/// Merges a block of the current table (vMerge rows on its first row, 0 on the others, when rows > 1).
void MergeXmlTableCells(CalcBookXml& book, int firstRow, int firstColumn, int rows, int columns);
/// The text as paragraphs of a cell of the current table.
void SetXmlTableCellText(CalcBookXml& book, int row, int column, const wchar_t* text, const XmlRunAttr* attr = nullptr);

/// An empty "PicSection" under "doc"; the current element stays.
void AddXmlPicture(CalcBookXml& book);
/// Adds a "picture" element holding the path to the open paragraph of "doc" (a new paragraph when
/// there is none) and makes it the current element.
void AddXmlParagraphPicture(CalcBookXml& book, const wchar_t* path);

/// Text of the document file: declaration and elements, CR LF line ends, no byte-order mark.
std::string CalcBookXmlText(const CalcBookXml& book);
/// Saves the document to a Windows path, written beside it and put in place when whole; false with one
/// printed line naming the file.
bool SaveCalcBookXml(const CalcBookXml& book, const CString& path);
/// Hands the book to the converter "qelOfficeReport" of the plug-in folder, the five (six with option)
/// quoted values on its command line; not waited for. False with one printed line when it cannot be started.
bool RunOfficeReport(const CString& xmlPath, const CString& officePath, const CString& folder, const wchar_t* option,
                     const wchar_t* extra);
/// The command line RunOfficeReport starts: the converter beside module, "//" for each backslash.
std::wstring OfficeReportCommandLine(const std::wstring& module, const CString& xmlPath, const CString& officePath,
                                     const CString& folder, const wchar_t* option, const wchar_t* extra);

/// Wide text in the system code page and in UTF-8, in a process-wide buffer of 0x20000 bytes or, for a
/// longer text, a heap buffer kept until the next free point (FreeXmlTextBuffers).
const char* WideToAnsiBuf(const wchar_t* text);
const char* WideToUtf8Buf(const wchar_t* text);
void FreeXmlTextBuffers();
