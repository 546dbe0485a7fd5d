#pragma once
// A current model with load cases and combinations, and archive helpers, for the node and beam tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "platform/winapi/TempDir.h"

/// Little-endian archive bytes built by hand.
struct Bytes {
  std::string s;
  Bytes& i32(std::int32_t v) { return raw(&v, 4); }
  Bytes& u16(std::uint16_t v) { return raw(&v, 2); }
  Bytes& f64(double v) { return raw(&v, 8); }
  Bytes& f64n(int n, double v) {
    for (int i = 0; i < n; ++i) f64(v);
    return *this;
  }
  Bytes& raw(const void* p, std::size_t n) {
    s.append(static_cast<const char*>(p), n);
    return *this;
  }
};

class FeaElementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = g_pCurModel;
    g_pCurModel = &m;
  }
  void TearDown() override { g_pCurModel = m_saved; }

  /// Load cases of the given load types.
  void Cases(std::initializer_list<int> types) {
    for (int t : types) {
      auto* r = new CResult();
      r->nNumber = static_cast<int>(m.m_aCaseResult.GetSize());
      r->nSet = 0;
      r->nType = t;
      m.m_aCaseResult.Add(r);
    }
  }
  /// A combination over the model's cases (types from the cases), returns its index.
  int Comb(int kind, std::initializer_list<double> coff, int source = -1) {
    auto* c = new CLoadComb();
    c->nType = kind;
    c->nIndexNonL = source;
    int i = 0;
    for (double v : coff) {
      c->arrCoff.Add(v);
      c->arrLoadType.Add(i < m.m_aCaseResult.GetSize() ? m.m_aCaseResult[i]->nType : 0);
      ++i;
    }
    c->nIndex = static_cast<int>(m.m_aLoadComb.GetSize());
    return static_cast<int>(m.m_aLoadComb.Add(c));
  }
  /// "rfdb" on (its record holds 0) and the bottom slab's civil-defence load type.
  void Renfang(bool rfdbOn, int loadType) {
    m.m_pCalPara->rfdb = rfdbOn ? 0 : 1;
    m.m_pCalPara->nRfLoadType = loadType;
  }

  /// Bytes an archive holds after fn stored into it; fn run on a loading archive over bytes.
  std::string Store(const std::function<void(CArchive&)>& fn) {
    {
      CFile f(m_dir.win(L"a.bin").c_str(), CFile::modeCreate | CFile::modeWrite);
      CArchive ar(&f, CArchive::store);
      fn(ar);
      ar.Close();
    }
    return m_dir.read("a.bin");
  }
  void Load(const std::string& bytes, const std::function<void(CArchive&)>& fn) {
    m_dir.write("b.bin", bytes);
    CFile f(m_dir.win(L"b.bin").c_str(), CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    fn(ar);
  }
  /// Whether fn raises the class library's invalid-argument exception.
  static bool RaisesInvalidArg(const std::function<void()>& fn) {
    try {
      fn();
    } catch (CInvalidArgException* e) {
      e->Delete();
      return true;
    }
    return false;
  }

  CBaseModel m;
  CBaseModel* m_saved = nullptr;
  TempDir m_dir;
};
