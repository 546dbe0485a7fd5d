// The EC2 calculation book of a foundation beam: the governing sections of its zones designed again
// step by step into an XML document.
#include <tinyxml.h>

#include <string>
#include <vector>

#include "codes/MaterialStrength.h"
#include "framework/CommandFunc.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/diliang/DiliangDesign.h"
#include "members/diliang/RkArgs.h"
#include "reports/diliang/CDiliangTxt.h"
#include "memberdesign/RK_C.h"
#include "model/CBaseModel.h"
#include "model/RunContext.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "reports/CalcBookXml.h"
#include "winapi/TextCodec.h"

namespace {

// Index of the foundation beam in the project's per-member tables. Cover, concrete grade, main
// steel grade and stirrup grade are all read with it, so they stay matched.
constexpr int kBookMaterial = 3;

// αcc as the design took it (the project's value).
float BookAlphaCc(const RunContext& run) {
  const double v = run.para.EuroConcreteCoef;
  // An unset or negative coefficient falls back to 1.0, which leaves fcd unreduced instead of
  // making it zero.
  return v > 0.0 ? static_cast<float>(v) : 1.0f;
}

// The text must be UTF-8, since it is converted to wide characters here; symbols such as θ and ρ
// depend on that.
void BookLine(CalcBookXml& book, const std::string& text) { AddXmlParagraph(book, Utf8ToWide(text + "\n").c_str()); }

// Moves book.current to the new title; the body sets it back to the content node when it has
// finished.
TiXmlElement* BookEntry(CalcBookXml& book, const std::string& title) {
  book.current = AddXmlTextElement(book.content, "title1", title.c_str());
  return book.current;
}

// The section the design took: the web with its flange (DiliangWebSection).
struct BookSection {
  // Lengths are in mm and strengths in MPa; a runs from the concrete face to the bar centre.
  float b = 0, h = 0, a = 0, fck = 0, fyk = 0;
  DiliangBendSection bend;
};

// One bending entry: the library's design of the section for M, and the values it gave back.
void BendingEntry(const RunContext& run, CalcBookXml& book, const BookSection& x, float M) {
  // The slot numbers are the 1-based parameter positions of ec2_beam_moment: F fills the inputs
  // before the call, Out reads the results after it.
  RkArgs r;
  r.F(4, x.b), r.F(5, x.h), r.F(6, x.bend.topB), r.F(7, x.bend.topT), r.F(8, x.bend.botB), r.F(9, x.bend.botT);
  // Slots 10 and 11 both take x.a, so top and bottom bars are assumed equally far from their
  // faces.
  r.F(10, x.a), r.F(11, x.a), r.F(12, x.fck), r.F(13, x.fyk), r.F(14, M), r.F(15, 1.0f), r.F(16, BookAlphaCc(run)),
      r.F(17, 0.85f);
  void* q[30];
  for (int n = 1; n <= 29; ++n) q[n] = r.P(n);
  // Must follow the loop, which would otherwise overwrite the book pointer with the slot's own
  // address.
  q[28] = &book;
  ec2_beam_moment(q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8], q[9], q[10], q[11], q[12], q[13], q[14], q[15], q[16],
                  q[17], q[18], q[19], q[20], q[21], q[22], q[23], q[24], q[25], q[26], q[27], q[28], q[29]);
  BookLine(book, ReportFormat("b = %.0f mm, h = %.0f mm, a = %.0f mm, d = %.0f mm", x.b, x.h, x.a, r.Out(18)));
  // A flange on the compressed face takes part; one on the tension face does not.
  const bool topFlange = x.bend.topB > 0.0f, bottomFlange = x.bend.botB > 0.0f;
  if (topFlange || bottomFlange) {
    // Positive M compresses the top, negative M the bottom. With a bottom flange, M = -200 gives
    // true == true, in compression; M = 200 gives false == true, in tension. With a top flange
    // alone, M = 200 gives false == false, in compression.
    const bool compressed = (M < 0.0f) == bottomFlange;
    BookLine(book, ReportFormat("%s flange: bf = %.0f mm, hf = %.0f mm, %s", topFlange ? "Top" : "Bottom",
                                topFlange ? x.bend.topB : x.bend.botB, topFlange ? x.bend.topT : x.bend.botT,
                                compressed ? "in compression" : "in tension, not counted"));
  }
  BookLine(book, ReportFormat("fck = %.1f MPa, fyk = %.0f MPa", x.fck, x.fyk));
  BookLine(book, ReportFormat("MEd = %.1f kN·m", M));
  BookLine(book, ReportFormat("As,calc = %.0f mm², As' = %.0f mm², z/d = %.3f", r.Out(24), r.Out(25), r.Out(23)));
  BookLine(book, ReportFormat("As,req = %.0f mm² (ρ = %.3f%%)", r.Out(26), r.Out(22) * 100.0));
}

void ShearEntry(const RunContext& run, CalcBookXml& book, const BookSection& x, const CDiliangSect& s, float fyw) {
  // The zeros stand when the section's map has no entry under key 4 (shear) or 5 (torsion).
  float v = 0.0f, t = 0.0f;
  s.m_mapVal1.Lookup(4, v);
  s.m_mapVal1.Lookup(5, t);
  RkArgs r;
  r.I(1, 0);
  r.F(2, 1.0f);
  // The 45.0 in slot 15 is the strut angle; the printed line below states θ = 45° as fixed text,
  // so both must change together.
  r.F(4, x.b), r.F(5, x.h), r.F(6, x.a), r.F(7, s.m_fSs), r.F(8, x.fck), r.F(9, fyw), r.F(10, x.fyk), r.F(11, v),
      r.F(12, t), r.F(15, 45.0f), r.F(16, 1.0f), r.F(18, BookAlphaCc(run)), r.F(19, 0.85f);
  r.I(20, 0);
  void* q[33];
  for (int n = 1; n <= 32; ++n) q[n] = r.P(n);
  // The book goes in slot 31 here, not 28 as in the bending call.
  q[31] = &book;
  ec2_shear_torsion(q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8], q[9], q[10], q[11], q[12], q[13], q[14], q[15], q[16],
                    q[17], q[18], q[19], q[20], q[21], q[22], q[23], q[24], q[25], q[26], q[27], q[28], q[29], q[30], q[31],
                    q[32]);
  BookLine(book, ReportFormat("b = %.0f mm, h = %.0f mm, a = %.0f mm, s = %.0f mm, θ = 45°", x.b, x.h, x.a, s.m_fSs));
  BookLine(book, ReportFormat("fck = %.1f MPa, fywk = %.0f MPa", x.fck, fyw));
  BookLine(book, ReportFormat("VEd = %.1f kN, TEd = %.1f kN·m", v, t));
  // Both areas belong to one stirrup spacing, not to a metre: 226 mm² at s = 200 mm equals 1130
  // mm²/m.
  BookLine(book, ReportFormat("Asw = %.0f mm² (minimum %.0f mm²) within s", r.Out(25), r.Out(21)));
  BookLine(book, ReportFormat("VEd/VRd,max + TEd/TRd,max = %.3f", r.Out(29)));
}

// A missing section is replaced by a shared default one, so its entry is still printed, with
// default values, and no null is dereferenced.
const CDiliangSect& BookSect(const CDiliang& beam, int i) {
  static const CDiliangSect empty;
  return beam.m_pSect[i] != nullptr ? *beam.m_pSect[i] : empty;
}

}  // namespace

// Writes three top bending entries, three bottom ones, then shear, into a book the caller has
// initialised and will save and free.
void CDiliangTxtEU_EN::WriteDiliangCalcBookBody(const RunContext& run, CalcBookXml* book, const CDiliang* beam) {
  if (book == nullptr || beam == nullptr || book->content == nullptr) return;
  const CCalPara& p = run.para;
  int endV = 0, midV = 3, top[3], bottom[3];
  beam->GetZoneGoverningSections(run.model, endV, midV, top, bottom);
  const CDiliangDef& def = beam->GetDef(run.model);
  BookSection x;
  x.b = static_cast<float>(def.m_nB), x.h = static_cast<float>(def.m_nH), x.bend = DiliangWebSection(def);
  // The bar centre is taken 10 mm beyond the cover: a cover of 40 mm gives a = 50 mm.
  x.a = static_cast<float>(p.nBHC[kBookMaterial] + 10), x.fck = static_cast<float>(p.ConcreteStrength(kBookMaterial));
  float fyk = 0.0f, fyw = 0.0f, second = 0.0f;
  // Main bars use the first strength returned; the stirrup call further down uses the other one.
  // The unwanted value lands in second.
  GetRebarFyk(run.model.m_pCalPara, p.nSteelLevel[kBookMaterial], &fyk, &second);
  x.fyk = fyk;
  const int n = beam->m_nIndex + 1;
  for (int z = 0; z < 3; ++z) {
    const CDiliangSect& s = BookSect(*beam, top[z]);
    // Section and combination indices count from 0 and are printed from 1: top[z] = 4 with
    // combination 11 reads "Section-5,LoadCom-12".
    BookEntry(*book, ReportFormat("Beam-N%d-Top(Section-%d,LoadCom-%d)", n, top[z] + 1, s.m_nCombTop + 1));
    BendingEntry(run, *book, x, s.m_fMTop);
  }
  for (int z = 0; z < 3; ++z) {
    const CDiliangSect& s = BookSect(*beam, bottom[z]);
    BookEntry(*book, ReportFormat("Beam-N%d-Down(Section-%d,LoadCom-%d)", n, bottom[z] + 1, s.m_nCombBtm + 1));
    BendingEntry(run, *book, x, s.m_fMBtm);
  }
  GetRebarFyk(run.model.m_pCalPara, p.nGJLevel[kBookMaterial], &second, &fyw);
  std::vector<int> shear = {endV};
  // The end section is checked in every case; the midspan section is left out when this setting is
  // 5.
  if (p.nBeamGuJinEQK != 5) shear.push_back(midV);
  for (int k : shear) {
    const CDiliangSect& s = BookSect(*beam, k);
    BookEntry(*book, ReportFormat("Beam-N%d-V(Section-%d,LoadCom-%d)", n, k + 1, s.m_nCombV + 1));
    ShearEntry(run, *book, x, s, fyw);
  }
  book->current = book->content;
}

void CDiliangTxtEU_EN::WriteDiliangCalcBook(const RunContext& run, const CDiliang& beam) {
  CString name;
  name.Format(L"ExpCalcBook_BeamBase%d.xml", beam.m_nIndex + 1);
  const CString xml = GetReportPath(run, name);
  // Leaves before the book is initialised, so there is nothing to free on this path.
  if (xml.IsEmpty()) {
    CheckReportFolder(run);
    return;
  }
  CalcBookXml book;
  InitCalcBookXml(book);
  AddXmlTextElement(book.setting, "contents", "0");
  AddXmlTextElement(book.setting, "frontpage", "false");
  bool ok = true;
  // An MFC exception from the body drops the half-built book: nothing is saved, and the user is
  // told that the beam has no section definition.
  try {
    WriteDiliangCalcBookBody(run, &book, &beam);
  } catch (CException* e) {
    // MFC exceptions are caught by pointer and have to be released with Delete.
    e->Delete();
    ok = false;
  }
  if (!ok) {
    CString text;
    text.Format(L"地基梁DL-%d没有截面定义，不输出计算书", beam.m_nIndex + 1);
    CommandFunc::RefPrint(text, 1);
    FreeCalcBookXml(book);
    return;
  }
  // The result is kept so that the book can be freed once for both outcomes, before the test.
  const bool saved = SaveCalcBookXml(book, xml);
  FreeCalcBookXml(book);
  if (!saved) {
    CommandFunc::FailCommand(L"");  // the save has said why
    return;
  }
  name.Format(L"ExpCalcBook_BeamBase%d.docx", beam.m_nIndex + 1);
  // The converter works from the saved XML file, so the book in memory may already be gone. Both
  // files carry the same beam number: index 0 gives ExpCalcBook_BeamBase1.xml and .docx.
  if (!RunOfficeReport(xml, GetReportPath(run, name), CommandFunc::GetAppDataPath() + L"\\", L"-directly", nullptr))
    CommandFunc::FailCommand(L"");  // it has said why
}
