#pragma once
// Calculation-book XML documents: root "body" with "setting" and "doc", and the hand-over of a
// finished book to the office-document converter.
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
  int paragraphOpen = 0;  ///< the current paragraph takes the next text's first line
};

/// Creates the document (declaration, "body" holding "setting" and "doc"); the current element is "doc".
void InitCalcBookXml(CalcBookXml& book);
/// Deletes the document and clears the record.
void FreeCalcBookXml(CalcBookXml& book);
/// Appends an element holding the text to the parent and returns it (null without a parent).
TiXmlElement* AddXmlTextElement(TiXmlElement* parent, const char* name, const wchar_t* text);
TiXmlElement* AddXmlTextElement(TiXmlElement* parent, const char* name, const char* utf8);
/// Writes the text as "paragraph" elements under the parent (the "doc" element when null), one per
/// line (CR LF read as LF); a text without a closing line feed leaves its paragraph open for the next.
void AddXmlParagraph(CalcBookXml& book, const wchar_t* text, TiXmlElement* parent = nullptr);
/// Adds a "picture" element holding the path to the open paragraph of "doc" (a new paragraph when
/// there is none) and makes it the current element.
void AddXmlParagraphPicture(CalcBookXml& book, const wchar_t* path);
/// Saves the document as UTF-8 to a Windows path; false with one printed line naming the file.
bool SaveCalcBookXml(const CalcBookXml& book, const CString& path);
/// Hands the book to the converter "qelOfficeReport.exe" of the plug-in folder with the quoted
/// arguments; the host logs the call and does not wait.
void RunOfficeReport(const CString& xmlPath, const CString& officePath, const CString& folder, const wchar_t* option,
                     const wchar_t* extra);
