#include "checks/JCCodeNames.h"

#include <cstdio>

#include "winapi/TextCodec.h"

std::string jccode::Gbk(const wchar_t* title) { return WideToCp936(title); }

std::string jccode::ArticleName(const std::string& title, int p1, int p2, int p3, int p4) {
  std::string s = title;
  bool any = false;
  for (int p : {p1, p2, p3, p4}) {
    if (p < 0) break;
    s += std::to_string(p);
    s += '.';
    any = true;
  }
  if (any) s.pop_back();
  return s;
}

std::string JCCode_GB50007_2011::getCodeName() {
  static const std::string name = jccode::Gbk(L"《建筑地基基础设计规范》");
  return name;
}

std::string JCCode_GB50010_2010::getCodeName() {
  static const std::string name = jccode::Gbk(L"《混凝土结构设计规范》");
  return name;
}

std::string JCCode_GB50011_2010::getCodeName() {
  static const std::string name = jccode::Gbk(L"《建筑抗震设计规范》");
  return name;
}

std::string JCCode_JGJ94_2008::getCodeName() {
  static const std::string name = jccode::Gbk(L"《建筑桩基技术规范》");
  return name;
}

std::string JCCode_DBJ11_501_2009::getCodeName() {
  static const std::string name = jccode::Gbk(L"《北京地区建筑地基基础勘察设计规范》");
  return name;
}

std::string JCCode_DBJ15_92_2013::getCodeName() {
  static const std::string name = jccode::Gbk(L"《广东省标准高层建筑混凝土结构技术规程》");
  return name;
}

std::string JCCode_DGJ08_11_2010::getCodeName() {
  static const std::string name = jccode::Gbk(L"上海市工程建设规范《地基基础设计规范》");
  return name;
}
