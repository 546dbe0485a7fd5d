#pragma once
// Interfaces handed out by the model-viewer libraries "VEVIRA.dll" and "Plexvu.dll".

/// Model viewer: shows analysis models by display name.
class IModelViewer {
 public:
  /// Adds a model under its display name from its engine input file; 0 when taken.
  virtual int AddModel(const wchar_t* name, const wchar_t* path) = 0;
  /// Shows the model of that display name; 0 when shown.
  virtual int Show(const wchar_t* name, int mode) = 0;
  virtual int Close() = 0;

 protected:
  ~IModelViewer() = default;
};

/// 3-D mesh viewer of one engine input file.
class IMeshViewer {
 public:
  /// Opens the file (narrow path in the thread's code page); negative when it cannot.
  virtual int Open(const char* path, int option1, int option2) = 0;
  /// Text of the last failure; path is a 260-character buffer holding the wide path.
  virtual const wchar_t* ErrorText(wchar_t* path) = 0;
  virtual int Close() = 0;

 protected:
  ~IMeshViewer() = default;
};
