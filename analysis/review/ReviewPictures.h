#pragma once
// Result pictures of the design-review report: each routine shows a result view through this
// plug-in's own commands, saves it into the report's picture folder under its caption and adds it
// to the document, or writes a one-line note when the project lacks the members it shows.
#include "classlib/CString.h"

struct CalcBookXml;

/// Runs the command and "zoomall", adds grid lines, grid nodes and axes to the view, redraws,
/// exports "<folder>\<caption>.emf" and adds it with a "pictureName" caption. Nothing for an empty
/// command.
void AddResultPicture(const CString& folder, CalcBookXml& writer, const wchar_t* caption, const wchar_t* command);
/// Saves the current view as a picture at the path; a file held by another program gives a message
/// box and nothing is written.
void ExportViewToEmf(const CString& path);

void AddLayoutPicture(const CString& folder, CalcBookXml& writer);
void AddRaftThickPicture(const CString& folder, CalcBookXml& writer);
void AddSoilCapPictures(const CString& folder, CalcBookXml& writer);
void AddPileCapPictures(const CString& folder, CalcBookXml& writer);
void AddRaftCenterPicture(const CString& folder, CalcBookXml& writer);
void AddRaftPunchPictures(const CString& folder, CalcBookXml& writer);
void AddRaftCompressPicture(const CString& folder, CalcBookXml& writer);
void AddFootingPunchPicture(const CString& folder, CalcBookXml& writer);
void AddFootingShearPicture(const CString& folder, CalcBookXml& writer);
void AddFootingCompressPicture(const CString& folder, CalcBookXml& writer);
void AddFsbPileKPicture(const CString& folder, CalcBookXml& writer);
void AddFsbPunchPicture(const CString& folder, CalcBookXml& writer);
void AddFsbAntiFloatPicture(const CString& folder, CalcBookXml& writer);
void AddMomentEnvelopePicture(const CString& folder, CalcBookXml& writer);
void AddSteelPictures(const CString& folder, CalcBookXml& writer);
void AddSettlePicture(const CString& folder, CalcBookXml& writer);
