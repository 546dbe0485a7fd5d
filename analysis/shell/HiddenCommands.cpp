/*
 * Each command asks for one value on the command line and puts it into the current model's
 * parameters, the node factors or the result drawer. The integer questions about the model go
 * through AskHiddenInt, which also checks that there is a model, and a cancelled one changes
 * nothing. The moment factor is not kept as a parameter: it is worked at once into the node
 * weights in memory.
 */
#include "shell/HiddenCommands.h"

#include "drawing/CZiziRedave.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"

namespace {

const wchar_t* Say(const wchar_t* zh, const wchar_t* en) { return QGetLanguageCode() == 1 ? en : zh; }

CCalPara* CurrentCalPara() { return g_pCurModel != nullptr ? g_pCurModel->m_pCalPara : nullptr; }

// Asks an integer with the given starting answer; false when cancelled or when there is no model.
bool AskHiddenInt(const wchar_t* prompt, int start, int& answer) {
  // Tested before the prompt, so a true result also guarantees the caller a non-null parameter
  // block.
  if (CurrentCalPara() == nullptr) return false;
  answer = start;
  return CommandFunc::GetInt(answer, prompt) == 0;
}

void RescaleFactors(CFeaPointArray& nodes, double b, double v) {
  for (CFeaPoint* n : nodes) {
    // Null entries are passed over, and a weight of exactly 1 stays 1 whatever v is.
    if (n == nullptr || n->m_dWeight == 1.0) continue;
    // Keeps the factor's relative place between b and 1 while the lower end moves from b to v.
    // With b = 0.5 and v = 0.8, a factor of 0.75 gives t = 0.5 and becomes 0.9; a factor of 0.5
    // becomes 0.8.
    const double t = (n->m_dWeight - b) / (1.0 - b);
    n->m_dWeight = (1.0 - t) * v + t;
  }
}

}  // namespace

void RescaleNodeMomentFactors(double v) {
  const CCalPara* p = CurrentCalPara();
  if (p == nullptr) return;
  const double b = p->fMxMyCol_Blp;
  // With b = 1 every reduced factor would divide by zero; such a model has no reduced factors to rescale.
  if (b == 1.0) return;
  // The same b from the current model serves both node arrays; either model may be absent.
  if (g_pMainModel != nullptr) RescaleFactors(g_pMainModel->m_aFeaPoint, b, v);
  if (g_pFsbModel != nullptr) RescaleFactors(g_pFsbModel->m_aFeaPoint, b, v);
}

void Cmd_SetMomentCoff() {
  if (CurrentCalPara() == nullptr) return;
  double v = 0.5;
  // An accepted answer is rounded to float precision; any other outcome of the prompt uses 0.5,
  // and the rescale runs in both cases.
  if (CommandFunc::GetReal(v, Say(L"请输入柱下、墙端弯矩折减系数<0.5>:",
                                  L"Moment reduction factor under columns and at wall ends<0.5>:")) == 0)
    v = static_cast<float>(v);
  else
    v = 0.5;
  RescaleNodeMomentFactors(v);
}

void Cmd_SetDepth() {
  CCalPara* p = CurrentCalPara();
  if (p == nullptr) return;
  double depth = -100.0;
  if (CommandFunc::GetReal(depth,
                           Say(L"请输入最小沉降计算深度<30.0>:", L"Least settlement calculation depth<30.0>:")) != 0)
    return;
  p->dMinCalDepth = depth;
}

void Cmd_WallMoment() {
  int a = 0;
  if (!AskHiddenInt(Say(L"0-面内面外都不考虑;1-只考虑面内;2-只考虑面外;3-面内面外都考虑:",
                        L"0-neither in-plane nor out-of-plane;1-in-plane only;2-out-of-plane only;3-both in-plane and "
                        L"out-of-plane:"),
                    0, a))
    return;
  // Only the two lowest bits are read below, so without this test 5 would pass for 1.
  if (a < 0 || a > 3) return;
  CCalPara* p = CurrentCalPara();
  // Bit 0 is in-plane and bit 1 out-of-plane: answer 2 gives bInPlane = 0 and bOutPlane = 1.
  p->bInPlane = a & 1;
  p->bOutPlane = a >> 1 & 1;
}

void Cmd_WallLoadDrawOption() {
  if (g_pDrawer == nullptr) return;
  int a = 0;
  if (CommandFunc::GetInt(a, Say(L"0-按整墙显示;1-按网格显示:", L"0-show by whole wall;1-show by mesh:")) != 0) return;
  // The switch lives in the drawer, not in the model; numbers other than 0 and 1 leave it as it
  // was.
  if (a == 0 || a == 1) g_pDrawer->bWallLoadByMesh = a;
}

void Cmd_SetLoad45() {
  int a = 0;
  if (!AskHiddenInt(Say(L"0-按45度扩散;1-不按45度扩散:", L"0-spread at 45 degrees;1-no 45-degree spread:"), 0, a))
    return;
  // The stored mode is the reverse of the answer: 0 stores 1, any other number stores 0.
  CurrentCalPara()->nColumnWallLoadMode = a == 0 ? 1 : 0;
}

void Cmd_SetDiliangSeismicGrade() {
  int a = 5;
  if (!AskHiddenInt(Say(L"0--特一级 1--一级抗震 2--二级抗震 3--三级抗震 4--四级抗震 5--非抗震:",
                        L"0--special grade 1--seismic grade 1 2--seismic grade 2 3--seismic grade 3 4--seismic grade 4 "
                        L"5--non-seismic:"),
                    5, a))
    return;
  CurrentCalPara()->nBeamGuJinEQK = a;
}

void Cmd_SetFsbLoadTransfer() {
  int a = 0;
  if (!AskHiddenInt(
          Say(L"防水板传荷载条件:0-仅标准组合高水组合 1-所有组合:",
              L"Waterproof plate load transfer:0-characteristic high-water combinations only 1-all combinations:"),
          0, a))
    return;
  CurrentCalPara()->nWaterLoad = a;
}

void Cmd_ZhuangChongQie() {
  int a = 0;
  if (!AskHiddenInt(
          Say(L"桩冲切计算模式:0-按0.25h0确定冲切锥范围内的桩 1-按桩、柱是否有重叠区确定:",
              L"Pile punching mode:0-piles within the punching cone by 0.25h0 1-by the overlap of piles and columns:"),
          0, a))
    return;
  CurrentCalPara()->nPilePunchMode = a;
}

void Cmd_Diedaijisuan() {
  int a = 0;
  if (!AskHiddenInt(Say(L"0-多次读写文件方式;1-一次读写文件方式",
                        L"0-read and write the files many times;1-read and write the files once"),
                    0, a))
    return;
  CCalPara* p = CurrentCalPara();
  // Changes the lowest bit only and keeps the other option bits: with nCalOption = 6, answer 1
  // gives 7 and answer 0 gives 6.
  p->nCalOption = a != 0 ? (p->nCalOption | 1u) : (p->nCalOption & ~1u);
}
