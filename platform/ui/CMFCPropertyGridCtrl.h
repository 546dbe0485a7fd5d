#pragma once
// Property grid: named rows of values (plain values, drop-down lists, groups of sub-items), shown
// and hidden, enabled and disabled, edited as a user would. The dialog driver answers a property
// as "ID.NAME=VALUE" (ui/DialogDriver.h).
#include "classlib/COleVariant.h"
#include "ui/CWnd.h"

#include <memory>
#include <vector>

class CMFCPropertyGridCtrl;

/// Sent to the grid's owner after a property took a new value: wParam the grid's control id,
/// lParam the property (a sub-item when a sub-item changed).
constexpr UINT AFX_WM_PROPERTY_CHANGED = 0xC0F1;
#define ON_REGISTERED_MESSAGE(message, memberFxn) ON_MESSAGE(message, memberFxn)

/// One row of a property grid: a value with a name and a description, or a group of sub-items.
class CMFCPropertyGridProperty : public CObject {
 public:
  /// A group; with bIsValueList its value column lists the sub-items' values, comma-separated.
  explicit CMFCPropertyGridProperty(const CString& strGroupName, DWORD_PTR dwData = 0, BOOL bIsValueList = FALSE);
  /// A value. An integer variant edits integers, a real variant reals, a text variant text (a
  /// list of options when AddOption is used; AllowEdit(FALSE) then takes only an option).
  CMFCPropertyGridProperty(const CString& strName, const COleVariant& varValue, LPCTSTR lpszDescr = nullptr,
                           DWORD_PTR dwData = 0, LPCTSTR lpszEditMask = nullptr, LPCTSTR lpszEditTemplate = nullptr,
                           LPCTSTR lpszValidChars = nullptr);
  ~CMFCPropertyGridProperty() override;
  CMFCPropertyGridProperty(const CMFCPropertyGridProperty&) = delete;
  CMFCPropertyGridProperty& operator=(const CMFCPropertyGridProperty&) = delete;

  BOOL AddSubItem(CMFCPropertyGridProperty* pProp);
  int GetSubItemsCount() const { return static_cast<int>(m_subItems.size()); }
  CMFCPropertyGridProperty* GetSubItem(int nIndex) const;
  CMFCPropertyGridProperty* GetParent() const { return m_pParent; }
  BOOL IsGroup() const { return m_bGroup; }
  BOOL IsValueList() const { return m_bIsValueList; }

  BOOL AddOption(LPCTSTR lpszOption, BOOL bInsertUnique = TRUE);
  void RemoveAllOptions() { m_options.clear(); }
  int GetOptionCount() const { return static_cast<int>(m_options.size()); }
  LPCTSTR GetOption(int nIndex) const;
  void AllowEdit(BOOL bAllow = TRUE) { m_bAllowEdit = bAllow; }
  BOOL IsAllowEdit() const { return m_bAllowEdit; }

  virtual void SetValue(const COleVariant& varValue);
  const COleVariant& GetValue() const { return m_varValue; }
  const COleVariant& GetOriginalValue() const { return m_varValueOrig; }
  void SetOriginalValue(const COleVariant& varValue) { m_varValueOrig = varValue; }
  BOOL IsModified() const { return m_bIsModified; }

  LPCTSTR GetName() const { return m_strName.GetString(); }
  void SetName(LPCTSTR lpszName, BOOL bRedraw = TRUE) { m_strName = lpszName; }
  const CString& GetDescription() const { return m_strDescr; }
  void SetDescription(const CString& strDescr) { m_strDescr = strDescr; }
  DWORD_PTR GetData() const { return m_dwData; }
  void SetData(DWORD_PTR dwData) { m_dwData = dwData; }

  virtual BOOL Show(BOOL bShow = TRUE, BOOL bAdjustLayout = TRUE);
  /// Shown itself (the parents' state aside).
  BOOL IsVisible() const { return m_bIsVisible; }
  virtual BOOL Enable(BOOL bEnable = TRUE);
  BOOL IsEnabled() const { return m_bEnabled; }

  /// The value as the grid shows it (a value-list group: its sub-items' values joined by ", ").
  virtual CString FormatProperty();
  /// The range a typed value must lie in, as a listing shows it ("100 .. 10000"); "" when none.
  virtual CString GetRangeText() const { return CString(); }
  /// Converts the text into the value's type; FALSE when it is no value of that type.
  virtual BOOL TextToVar(const CString& strText);
  /// Takes the in-place editor's text (GetInPlaceText) into the value; FALSE keeps the edit open
  /// and the value as it was. A derived property refuses values here.
  virtual BOOL OnUpdateValue();
  /// A click on the name cell (grid client pixels); nothing by default.
  virtual void OnClickName(CPoint point) {}
  /// A double click on the row; FALSE by default (the grid then opens the in-place editor).
  virtual BOOL OnDblClk(CPoint point) { return FALSE; }
  /// A character typed on the selected row; FALSE by default (the in-place editor takes it).
  virtual BOOL PushChar(UINT nChar) { return FALSE; }
  /// Draws the name cell; the name text by default.
  virtual void OnDrawName(CDC* pDC, CRect rect);
  /// Repaints the property's row.
  void Redraw();
  /// The name cell and the value cell of the row (grid client pixels; empty when hidden).
  CRect GetNameRect() const;
  CRect GetValueRect() const;

  /// The grid that holds the property (null before it is added).
  CMFCPropertyGridCtrl* m_pWndList = nullptr;

 protected:
  /// Text of the in-place editor during an edit.
  const CString& GetInPlaceText() const { return m_strInPlace; }

 private:
  friend class CMFCPropertyGridCtrl;
  void SetOwnerList(CMFCPropertyGridCtrl* pWndList);
  CString m_strName, m_strDescr, m_strInPlace;
  COleVariant m_varValue, m_varValueOrig;
  DWORD_PTR m_dwData = 0;
  BOOL m_bGroup = FALSE, m_bIsValueList = FALSE, m_bAllowEdit = TRUE, m_bIsVisible = TRUE, m_bEnabled = TRUE;
  BOOL m_bIsModified = FALSE;
  std::vector<CString> m_options;
  std::vector<std::unique_ptr<CMFCPropertyGridProperty>> m_subItems;
  CMFCPropertyGridProperty* m_pParent = nullptr;
};

/// The grid control (window class "MFCPropertyGrid"); it owns the properties added to it.
class CMFCPropertyGridCtrl : public CWnd {
 public:
  CMFCPropertyGridCtrl();
  ~CMFCPropertyGridCtrl() override;

  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  int AddProperty(CMFCPropertyGridProperty* pProp, BOOL bRedraw = TRUE, BOOL bAdjustLayout = TRUE);
  /// Deletes a top-level property (or a sub-item) and nulls the pointer; FALSE when not held.
  BOOL DeleteProperty(CMFCPropertyGridProperty*& pProp, BOOL bRedraw = TRUE, BOOL bAdjustLayout = TRUE);
  void RemoveAll();
  int GetPropertyCount() const { return static_cast<int>(m_props.size()); }
  CMFCPropertyGridProperty* GetProperty(int nIndex) const;
  CMFCPropertyGridProperty* FindItemByData(DWORD_PTR dwData, BOOL bSearchSubItems = TRUE) const;
  /// The property of that name: the first in depth-first order, else a path "GROUP.SUB"; null
  /// when none.
  CMFCPropertyGridProperty* FindItemByName(const CString& name) const;

  void EnableHeaderCtrl(BOOL bEnable = TRUE, LPCTSTR lpszLeftColumn = L"Property", LPCTSTR lpszRightColumn = L"Value");
  BOOL IsHeaderCtrl() const { return m_bHeaderCtrl; }
  CString GetHeaderTitle(int column) const { return column == 0 ? m_strLeftTitle : m_strRightTitle; }
  void EnableDescriptionArea(BOOL bEnable = TRUE) { m_bDescriptionArea = bEnable; }
  BOOL IsDescriptionArea() const { return m_bDescriptionArea; }
  void SetVSDotNetLook(BOOL bSet = TRUE) { m_bVSDotNetLook = bSet; }
  BOOL IsVSDotNetLook() const { return m_bVSDotNetLook; }
  void MarkModifiedProperties(BOOL bMark = TRUE, BOOL bRedraw = TRUE) { m_bMarkModified = bMark; }
  BOOL IsMarkModifiedProperties() const { return m_bMarkModified; }
  /// Colours of the grid (0x00BBGGRR; (COLORREF)-1 the system's): background, text, group
  /// background and text, description area background and text, lines.
  void SetCustomColors(COLORREF clrBackground, COLORREF clrText, COLORREF clrGroupBackground, COLORREF clrGroupText,
                       COLORREF clrDescriptionBackground, COLORREF clrDescriptionText, COLORREF clrLine);
  void GetCustomColors(COLORREF& clrBackground, COLORREF& clrText, COLORREF& clrGroupBackground,
                       COLORREF& clrGroupText, COLORREF& clrDescriptionBackground, COLORREF& clrDescriptionText,
                       COLORREF& clrLine) const;
  /// Width of the name column (pixels).
  void SetLeftColumnWidth(int cx) { m_nLeftColumnWidth = cx; }
  int GetLeftColumnWidth() const { return m_nLeftColumnWidth; }
  void AdjustLayout() {}
  void ExpandAll(BOOL bExpand = TRUE) {}
  CMFCPropertyGridProperty* GetCurSel() const { return m_pSel; }
  void SetCurSel(CMFCPropertyGridProperty* pProp, BOOL bRedraw = TRUE) { m_pSel = pProp; }

  /// Tells the owner of a changed value (AFX_WM_PROPERTY_CHANGED).
  virtual void OnPropertyChanged(CMFCPropertyGridProperty* pProp) const;
  /// A user's edit: the property is selected, its in-place editor takes the text and the property
  /// takes it (OnUpdateValue); the owner then hears of the change. A value-list group splits the
  /// text at commas into its sub-items. FALSE when the property is hidden (itself or a parent),
  /// disabled, a plain group, or refuses the text.
  BOOL EditPropertyValue(CMFCPropertyGridProperty* pProp, const CString& text);
  /// A user's click on a property's name cell at point (grid client pixels): the property is
  /// selected and takes the click (OnClickName). FALSE when it is hidden or not held.
  BOOL ClickPropertyName(CMFCPropertyGridProperty* pProp, CPoint point);
  /// A user's double click on a row at point: selected, then OnDblClk.
  BOOL DblClkProperty(CMFCPropertyGridProperty* pProp, CPoint point);
  /// A character typed with the property selected: PushChar.
  BOOL PushCharToProperty(CMFCPropertyGridProperty* pProp, UINT nChar);
  /// Row height (pixels); rows follow one another in depth-first order of the shown properties.
  int GetRowHeight() const { return m_nRowHeight; }
  /// The row of a shown property from the top (0), or -1.
  int RowOf(const CMFCPropertyGridProperty* pProp) const;

 private:
  BOOL EditOne(CMFCPropertyGridProperty* pProp, const CString& text);
  std::vector<std::unique_ptr<CMFCPropertyGridProperty>> m_props;
  CMFCPropertyGridProperty* m_pSel = nullptr;
  BOOL m_bHeaderCtrl = FALSE, m_bDescriptionArea = FALSE, m_bVSDotNetLook = FALSE, m_bMarkModified = FALSE;
  CString m_strLeftTitle, m_strRightTitle;
  int m_nLeftColumnWidth = 0;
  int m_nRowHeight = 20;
  COLORREF m_colors[7] = {static_cast<COLORREF>(-1), static_cast<COLORREF>(-1), static_cast<COLORREF>(-1),
                          static_cast<COLORREF>(-1), static_cast<COLORREF>(-1), static_cast<COLORREF>(-1),
                          static_cast<COLORREF>(-1)};
};

class CFont;
/// The class library's regular font of its controls: the system's menu font
/// (SPI_GETNONCLIENTMETRICS), made once.
CFont& GetRegularFont();
/// The same font in bold (FW_BOLD), made once.
CFont& GetBoldFont();
