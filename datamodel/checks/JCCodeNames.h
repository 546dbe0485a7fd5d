#pragma once
// Titles and clause references of the design codes, as GBK (code page 936) byte strings.
#include <string>

namespace jccode {
/// Title followed by the clause number p1.p2.p3.p4, ending before the first negative part.
std::string ArticleName(const std::string& title, int p1, int p2, int p3, int p4);
/// GBK bytes of a wide title.
std::string Gbk(const wchar_t* title);
}  // namespace jccode

/// 《建筑地基基础设计规范》
class JCCode_GB50007_2011 {
 public:
  static std::string getCodeName();
  static std::string getArticleName(int p1, int p2, int p3, int p4) { return jccode::ArticleName(getCodeName(), p1, p2, p3, p4); }
  static std::string getArticleName(std::string clause) { return getCodeName() + clause; }
};

/// 《混凝土结构设计规范》
class JCCode_GB50010_2010 {
 public:
  static std::string getCodeName();
  static std::string getArticleName(int p1, int p2, int p3, int p4) { return jccode::ArticleName(getCodeName(), p1, p2, p3, p4); }
  static std::string getArticleName(std::string clause) { return getCodeName() + clause; }
};

/// 《建筑抗震设计规范》
class JCCode_GB50011_2010 {
 public:
  static std::string getCodeName();
  static std::string getArticleName(int p1, int p2, int p3, int p4) { return jccode::ArticleName(getCodeName(), p1, p2, p3, p4); }
  static std::string getArticleName(std::string clause) { return getCodeName() + clause; }
};

/// 《建筑桩基技术规范》
class JCCode_JGJ94_2008 {
 public:
  static std::string getCodeName();
  static std::string getArticleName(int p1, int p2, int p3, int p4) { return jccode::ArticleName(getCodeName(), p1, p2, p3, p4); }
  static std::string getArticleName(std::string clause) { return getCodeName() + clause; }
};

/// 《北京地区建筑地基基础勘察设计规范》
class JCCode_DBJ11_501_2009 {
 public:
  static std::string getCodeName();
  static std::string getArticleName(int p1, int p2, int p3, int p4) { return jccode::ArticleName(getCodeName(), p1, p2, p3, p4); }
  static std::string getArticleName(std::string clause) { return getCodeName() + clause; }
};

/// 《广东省标准高层建筑混凝土结构技术规程》
class JCCode_DBJ15_92_2013 {
 public:
  static std::string getCodeName();
  static std::string getArticleName(int p1, int p2, int p3, int p4) { return jccode::ArticleName(getCodeName(), p1, p2, p3, p4); }
  static std::string getArticleName(std::string clause) { return getCodeName() + clause; }
};

/// 上海市工程建设规范《地基基础设计规范》
class JCCode_DGJ08_11_2010 {
 public:
  static std::string getCodeName();
  static std::string getArticleName(int p1, int p2, int p3, int p4) { return jccode::ArticleName(getCodeName(), p1, p2, p3, p4); }
  static std::string getArticleName(std::string clause) { return getCodeName() + clause; }
};
