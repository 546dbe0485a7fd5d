// The host program's main (the office converter's own: platform/officereport/main.cpp).
// veza: the command-line host. Loads the plug-ins by name, keeps their command table and runs
// the commands given on the line and in a script, headless: prompts, picks, dialogs and
// message boxes are answered from the script, drawings are written as files.
#include "framework/CommandFunc.h"
#include "framework/PluginHost.h"
#include "framework/kovProjectInfo.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/DrawingExport.h"
#include "graphics/GraphicFunc.h"
#include "host/ProcessEnd.h"
#include "host/ProjectLock.h"
#include "host/VezaScript.h"
#include "hostapi/VezaHost.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "ui/DialogDriver.h"
#include "ui/OtherLanguage.h"
#include "winapi/FileApi.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "winapi/Threads.h"
#include "winapi/TextCodec.h"

#include "winapi/WinUser.h"
#include "winapi/ProcessStart.h"
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Printed with fputs, so percent signs stand as they are. The first closing parenthesis followed
// by a double quote ends the raw string, so the text must not contain that pair. Options and
// defaults named here are decided in main and have to be changed in both places.
const char* kHelp = R"(usage: veza --project DIR [options] [COMMAND ...]
       veza --commands [--plugin NAME ...]
       veza --dialogs [NAME] [--project DIR] [--lang en|zh] [--code gb|ec|aci] [--plugin NAME ...]

Runs the foundation-design plug-ins without a window: loads them, runs the commands given
on the line (in order) and then those of the script, and prints the command line, prompts,
message boxes and the process window to standard output.

options:
  --project DIR   project folder (required); the plug-ins see it in Windows form, Z:\...; it
                  becomes the current folder at start, so relative paths of the plug-ins
                  (".\中间数据\dsnjc.data") name files of the project
  --script FILE   script to run after the commands of the line (syntax below)
  --lang en|zh    language of texts and reports (default zh)
  --code gb|ec|aci  building-code edition: Chinese codes, Eurocode 2, ACI 318M-14 (default gb)
  --svg DIR       after each command, write the current drawing to DIR/NN-COMMAND.svg; a
                  drawing the same as the last one written is not written again (the log says
                  "[picture] NN-COMMAND: picture unchanged: not written")
  --png DIR       same as PNG
  --dxf DIR       same as DXF (AC1018), for other drawing programs
  --plugin NAME   load one more plug-in by file name (for example "myTest.dll" = libmyTest.so
                  in the program's folder); may be repeated
  --threads N     threads of the parallel work (engine, settlement); default the processors this
                  process may run on, or the environment variable VEZA_THREADS
  --keep-going    run every line even after a failed one (by default the run stops at the
                  first failed command, label or open line)
  --commands      list the commands of the loaded plug-ins: group, name, what each does, and
                  which need results (no project needed)
  --dialogs [NAME]  list the dialogs of the loaded plug-ins (those of template number or class
                  NAME, or where the word NAME, letter case ignored, is part of the caption, a
                  page name, a label or what the opened dialog shows): template number, class,
                  caption and, for a page, the dialog and tree item that show it; then each
                  control's number, kind, label and template text, and why a control has no
                  label (no project needed); by NAME the dialog is opened as its command opens
                  it, and its grids (columns, rows, the options of drop-down cells), property
                  grids (values, units, ranges, options), trees (with the page of each item),
                  lists and the page it shows follow; a command's dialogs show in the order they come when it
                  runs without answers ("[dialog] ... #NUMBER", "[controls] ..."); which dialogs
                  come depends on the project's state: a cap's Add opens "Selection of pile
                  types" (3047) on a saved project with a pile definition, and "Cap define"
                  (3040) directly after a pile defined in "Pile Define" (3007) in the same
                  session (each such dialog's listing says when it comes, "comes: ...", and
                  --commands says it per command); with --project the parameter dialog
                  and its pages show the project's values (read from its model database,
                  nothing written), else the defaults
  --label NAME    enter the ribbon label NAME before the first command, as a "label" line does
  --help          this text

plug-ins: "qelZoroZari.dll" (entry object: qelEntryPoint, qelPluginRegistry, qelVMCL),
"dravo.dll" and the audit library "qelJcAudit.dll" (message entry PlugInMessageProc) are
loaded from the program's folder when present, then every --plugin. Order of calls: load, init, register commands; label events;
a command's life ends when the next command starts (its cleaners run then), the last one's at the end;
then the label is closed, then unregister commands, term, unload. A plug-in may enter
its label from a command (the analysis commands "BaseGenData" and "BaseReadData" enter
DRAVO_RESULT when no label holds the project), so no script is needed for them.

commands: "Group_Name" or just "Name", letter case ignored (ZoroZari_DrawBaseModel,
drawbasemodel); text after the name is the command's script parameter string. On the line,
"label NAME" enters a label between commands as the script line does. A modeller command ("dravo_...")
run while no label holds the project enters DRAVO_BUILDING itself.

geology: "Geology_Attach FILE" (a host command, no label needed) attaches a geological data file
after "dravo_read" has made the model database: it checks the file reads whole (refused with its line
otherwise), copies a file from outside into the project folder, names it in "Ver"."strPath" of the model
database and lists the boreholes and layers; docs/FORMATS.md describes the file.

results: views, check pictures and reports need results: "BaseGenData" and "BaseAnalysis"
first; they leave the results in the project's result folder, and a later session reaches them
with "BaseReadData" (which enters the result label DRAVO_RESULT), for example
  veza --project P BaseGenData BaseAnalysis OutputResult_script dravo1
  veza --project P --png DIR BaseReadData DrawCjZud DrawSlabMx ColumnPunch

script (one item per line; "#" starts a comment line):
  COMMAND [params]          run a command
  answer VALUE              answers the next prompt (number, text or "x,y"; "cancel"; a
                            word where a point is asked, "answer enter", answers as a key)
  pick ID [ID ...]          answers the next pick with entity ids ("none": nothing hit,
                            "cancel": end the pick; "xdata:NAME=ITEM": the first pickable
                            entity whose set NAME starts with ITEM; "A/B": A then B;
                            "at X,Y [at X,Y ...]": per point the topmost shown entity on an
                            unlocked layer within 50 drawing units or inside its closed
                            outline or hatch; a word, "pick enter", answers as that key)
  dialog ID=VALUE ... BUTTON  answers the next dialog: control values, then IDOK/IDCANCEL
                            (a control by its number or by its label as the dialog shows it
                            in either language: a button's caption, else the static text
                            right before the control, without "&", blanks and a closing
                            colon, letter case ignored; "板厚(mm)=700", "板厚=700" (the unit
                            in parentheses may be left out), "Thickness=700", "确定"; a
                            script written with the Chinese labels runs unchanged under
                            --lang en; an English label renamed since an earlier version
                            answers under its former spelling too (listed "also answers to
                            its former label"); a label with blanks in double quotes,
                            "\"To 0.0\"=1"; a label that fits no control or two fails,
                            listing the dialog's controls; veza --dialogs lists them too)
                            a placement window (modeless panel) takes the next dialog
                            answer when it opens, its values only, no button pressed;
                            "dialog -" (or no answer left) keeps the values it remembered,
                            and a later dialog of the command takes the answer after it;
                            "ID[R,C]=TEXT" edits cell R,C of grid control ID (or of the grid
                            of that label, "桩坐标[1,1]=-800"; 0-based, the
                            fixed header row and column counted) as a user types it,
                            "ID[R1,C1:R2,C2]=TEXT" selects the range first and edits its
                            top-left cell ("#select" only selects, "#dblclick" double-
                            clicks the cell, "paste:A\tB\nC" pastes
                            tab-separated rows there); "ID.NAME=VALUE" sets the property
                            NAME of property grid ID (a sub-item "ID.GROUP.SUB=VALUE") as a
                            user types it
  msgbox BUTTON             answers the next message box (IDOK, IDYES, IDNO, IDCANCEL ...)
  label NAME                switch to the ribbon label NAME ("label -" leaves it), e.g.
                            "label DRAVO_RESULT"
  open FILE                 tell the plug-ins that FILE (relative to the project) was opened
Picks name members by the tags the result drawing gives them, NAME the member kind and ITEM
its number from 0: "qz_Raft" rafts, "qz_Dais" pile caps, "qz_Duji" isolated footings,
"qz_DujiLiang" beam-type footings, "qz_Diliang" foundation beams, "qz_Laliang" tie beams,
"qz_Tiaoji" strip footings, "qz_Pile" piles, "qz_ColumnPier" columns with their piers; the
columns and walls of the upper-structure plan carry "STPLAN" with the kind (11 column, 1 wall)
and their number from 1. A pick takes an entity of the view shown: the model plan ("DrawBaseModel")
carries every tag; a check view only those of the members it draws ("DJTJCT_Punch" footings, beam-type
footings, strips and caps; "ColumnPunch" and "PilePunch" rafts, foundation beams and piles), so draw the
model plan before a pick on another kind. After "BaseReadData", the report of the first raft
and the punching sheet of column 2:
  OutputMemberInfoTxt
  pick xdata:qz_Raft=0
  pick cancel
  OneColumnPunchTxt
  pick xdata:STPLAN=11/2
  pick cancel
Answer lines belong to the command, label or open line before them (those before the first
such line to the first). An interaction without an answer takes its default: a message box
its default button, a dialog its default button, a prompt or pick is cancelled.
Shell starts (Notepad on a report, the model viewers, the help file) are logged, never run; the
review report's converter "qelOfficeReport" is the one program started.

A line fails when its command is unknown, refuses to run or reports a failure, when it shows a
message box with the error (stop) icon, when one of its answers fits nothing (no button, prompt
or control of that name, or no interaction left to take it) or when a label event fails. The
commands given on the line run first, as if they were the first lines of the script; the run
stops at the first failed line unless --keep-going is given.

exit status: 0 every line succeeded; 1 a line failed (the last line counts the failures);
2 a usage error (bad option, missing project folder or script).
)";

std::wstring W(const std::string& s) { return Utf8ToWide(s); }

// "Geology_Attach" lives in the data model's library beside the geology file check; the host loads it
// by name as it loads the plug-ins and keeps it for the session (the command table holds its callback).
void RegisterGeologyCommands() {
  HMODULE lib = LoadLibraryW(L"qelJcData.dll");
  if (lib == nullptr) return;
  if (auto fn = ProcAs<void (*)()>(GetProcAddress(lib, "RegisterGeologyCommands"))) fn();
}

// stat follows symbolic links, so a link to a folder counts as one; a path that is missing or
// cannot be reached gives false.
bool IsDir(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Puts the current folder in front of a relative path: with /work as the current folder, "out"
// gives /work/out and "." gives /work. Parts such as ".." are kept, not resolved. It has to run
// before main changes the current folder to the project, or the same words would name another
// place.
std::string Absolute(const std::string& p) {
  if (!p.empty() && p[0] == '/') return p;
  char buf[4096];
  std::string cwd = ::getcwd(buf, sizeof buf) ? buf : ".";
  return p == "." ? cwd : cwd + "/" + p;
}

// Filled by main's argument loop. Host keeps a reference to it, so it must outlive the Host. lang
// is 0 for zh and 1 for en; code is 0 for gb, 1 for ec and 2 for aci.
struct Options {
  std::string project, script, svgDir, pngDir, dxfDir;
  std::vector<std::wstring> plugins;
  std::vector<veza::ScriptAction> commands;  // the line's commands and "label NAME" pairs, in order
  int lang = 0, code = 0;
  bool keepGoing = false;
  bool listCommands = false;
  bool listDialogs = false;
  std::wstring dialogFilter, label;
};

int Usage(const std::string& msg) {
  std::fprintf(stderr, "veza: %s (veza --help explains the options)\n", msg.c_str());
  return 2;
}

// Makes a file name from a command line: the parameters after the first space are dropped, and
// characters with a meaning in paths become underscores. "OutputResult_script dravo1" gives
// "OutputResult_script", and "A/B" gives "A_B".
std::wstring SafeFileName(const std::wstring& id) {
  std::wstring out;
  for (wchar_t c : id) {
    if (c == L' ') break;
    out += (c == L'/' || c == L'\\' || c == L':' || c == L'*' || c == L'?' || c == L'"') ? L'_' : c;
  }
  return out;
}

// Runs one session over the loaded plug-ins. main calls one of Run, ListCommands and ListDialogs
// per object; each loads the plug-ins, does its work and unloads them. Failures counted on the way
// make the exit status 1.
class Host {
 public:
  explicit Host(const Options& o) : m_opt(o) {}
  // What the plug-ins registered goes before their libraries do (m_plugins unloads them after this).
  ~Host() { ui::ReleaseBitmapResources(); }
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Registers and loads first, then runs the lines in order, then closes the session. The result
  // is 1 when a line, a plug-in asked for by --plugin or the closing failed, else 0.
  int Run(const std::vector<veza::ScriptAction>& actions) {
    RegisterGeologyCommands();
    LoadPlugins();
    for (std::size_t i = 0; i < actions.size(); ++i) {
      // RunAction stands first so that the line runs in either mode; keepGoing decides just
      // whether a failure ends the loop. With five lines and a failure at index 1, three are
      // reported as not run.
      if (RunAction(actions[i]) || m_opt.keepGoing) continue;
      const std::size_t left = actions.size() - i - 1;
      if (left > 0)
        headless::Log(L"veza: stopped at the failed line; " + std::to_wstring(left) +
                      L" line(s) not run (--keep-going runs them)");
      break;
    }
    // Failures up to here were already counted line by line. The comparison after unloading shows
    // those of the closing alone, which add one to the total however many there are.
    const unsigned before = headless::FailureCount();
    vezahost::RunCommandLifeCleaners();  // the last command's life ends with the session
    vezahost::SetProcessEnding(true);
    ui::ReleaseBitmapResources();
    m_plugins.UnloadAll();
    if (headless::FailureCount() != before) {
      headless::Log(L"Closing the plug-ins failed");
      ++m_failures;
    }
    // The two numbers count different things: m_commands takes command lines, unknown ones
    // included, while m_failures also takes label and open lines, --plugin libraries that did not
    // load and a failed closing. The second can therefore exceed the first.
    std::printf("veza: %d command(s) run, %d failed or unknown\n", m_commands, m_failures);
    return m_failures ? 1 : 0;
  }

  // The command table of the loaded plug-ins, one line each: group, name, a mark when the command
  // needs results ("*") or the model read ("m"), what it does.
  int ListCommands() {
    RegisterGeologyCommands();
    LoadPlugins();
    // Kept in a vector of its own, which is still there for the count printed after the plug-ins
    // are unloaded.
    const std::vector<kovcmd::CommandEntry> table = kovcmd::Commands();
    auto groupOf = [](const kovcmd::CommandEntry& e) { return e.group.empty() ? e.listedGroup : e.group; };
    // The starting widths are the lengths of the headings "group" and "name", so the columns never
    // get narrower than their titles.
    std::size_t groupWidth = 5, nameWidth = 4;
    for (const auto& e : table) {
      groupWidth = std::max(groupWidth, groupOf(e).size());
      nameWidth = std::max(nameWidth, e.name.size());
    }
    auto pad = [](std::wstring s, std::size_t width) { return s.size() < width ? s + std::wstring(width - s.size(), L' ') : s; };
    std::wstring out =
        L"Commands of the loaded plug-ins. \"*\": needs results, so run \"BaseGenData\" and \"BaseAnalysis\" first\n"
        L"(or \"BaseReadData\" in a later session on the same project). \"m\": works on the foundation model,\n"
        L"so run \"dravo_read\" first in the session (it reads the model database, or makes it from the\n"
        L"superstructure file).\n\n" +
        pad(L"group", groupWidth) + L"  " + pad(L"name", nameWidth) + L"    what it does\n";
    // One mark per command: one that needs both results and model shows "*", as needsResults is
    // asked first. A missing description prints as "-".
    for (const auto& e : table)
      out += pad(groupOf(e), groupWidth) + L"  " + pad(e.name, nameWidth) +
             (e.needsResults ? L"  * " : e.needsModel ? L"  m " : L"    ") +
             (e.description.empty() ? std::wstring(L"-") : e.description) + L"\n";
    std::fputs(WideToUtf8(out).c_str(), stdout);
    std::fflush(stdout);
    ui::ReleaseBitmapResources();
    m_plugins.UnloadAll();
    std::printf("veza: %zu command(s)\n", table.size());
    return m_failures ? 1 : 0;
  }

  // The dialog templates of the loaded plug-ins with their controls (those of the filter: a
  // template number, a class name, or a word found, letter case ignored, in the caption, a control's
  // text or label, or what the opened dialog shows: page names, property names, columns, items).
  int ListDialogs(const std::wstring& filter, bool onProject) {
    LoadPlugins();
    const std::vector<ui::ListedTemplate> templates = ui::ListDialogTemplates();
    // With a filter each dialog is opened once: what it shows, and which tree page of which dialog
    // each page template is.
    std::map<UINT, std::wstring> opened;
    // Page template number to the number of the dialog that shows it and the page's name in the
    // tree.
    std::map<UINT, std::pair<UINT, std::wstring>> pageOf;
    if (!filter.empty())
      for (const ui::ListedTemplate& t : templates) {
        std::vector<ui::TreePage> pages;
        // Each dialog is described even if it will not match, since the filter is also looked up
        // in this text and pages are traced through the dialog that holds their tree.
        opened[t.tpl->id] = ui::DescribeOpenedDialog(t.tpl->id, &pages, onProject);
        // A page belongs to the dialog whose template holds the tree (a page opened by its own command
        // shows that dialog's tree too).
        const bool holdsTree = std::any_of(t.tpl->items.begin(), t.tpl->items.end(),
                                           [](const ui::DialogItem& item) { return item.kind == ui::CtlKind::TreeCtrl; });
        // try_emplace keeps the first dialog found for a page; a later dialog with the same page
        // changes nothing.
        if (holdsTree)
          for (const ui::TreePage& p : pages) pageOf.try_emplace(p.page, t.tpl->id, p.name);
      }
    // A filter of digits alone is compared with the template number as text and nowhere else:
    // "3007" finds dialog 3007, "03007" finds none, and a caption containing the digits does not
    // count.
    const bool byNumber = !filter.empty() && std::all_of(filter.begin(), filter.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    const std::wstring word = Lower(filter);
    // Decides whether a template is listed, from the exact tests to the broad ones: number, whole
    // class name, then the word as part of the caption, opened text, page name, item text or
    // label. Without a filter every template passes.
    auto matches = [&](const ui::ListedTemplate& t) {
      const ui::DialogTemplate& tpl = *t.tpl;
      if (filter.empty()) return true;
      if (byNumber) return filter == std::to_wstring(tpl.id);
      if (SameName(filter, t.className)) return true;
      auto holds = [&](const std::wstring& text) { return Lower(text).find(word) != std::wstring::npos; };
      if (holds(tpl.caption) || holds(opened[tpl.id])) return true;
      // Lets a page be found by the name its tree item shows, which its own template need not
      // contain.
      if (auto page = pageOf.find(tpl.id); page != pageOf.end() && holds(page->second.second)) return true;
      for (std::size_t i = 0; i < tpl.items.size(); ++i)
        if (holds(tpl.items[i].text) || holds(ui::TemplateItemLabel(tpl, i))) return true;
      return false;
    };
    std::wstring out;
    std::size_t listed = 0;
    for (const ui::ListedTemplate& t : templates) {
      const ui::DialogTemplate& tpl = *t.tpl;
      if (!matches(t)) continue;
      ++listed;
      out += std::to_wstring(tpl.id) + L"  " + (t.className.empty() ? std::wstring(L"-") : t.className) + L"  \"" +
             tpl.caption + L"\"";
      // Without a filter no dialog was opened, so pageOf is empty and this part is left out.
      if (auto page = pageOf.find(tpl.id); page != pageOf.end())
        out += L"  page \"" + page->second.second + L"\" of " + std::to_wstring(page->second.first);
      out += L"\n";
      if (const std::wstring when = ui::DialogNote(tpl.id); !when.empty()) out += L"    comes: " + when + L"\n";
      for (std::size_t i = 0; i < tpl.items.size(); ++i) {
        const ui::DialogItem& item = tpl.items[i];
        out += L"    " + (item.id == IDC_STATIC ? std::wstring(L"-") : std::to_wstring(item.id)) + L"  " +
               ui::ControlKindName(item.kind, item.style) + L"  \"" + ui::TemplateItemLabel(tpl, i) + L"\"";
        if (item.kind != ui::CtlKind::Button && item.kind != ui::CtlKind::Static && !item.text.empty())
          out += L"  = \"" + item.text + L"\"";
        // The control's own note comes first; the explanation worked out from the template is used
        // when there is none.
        std::wstring note = ui::ControlNote(tpl.id, item.id);
        if (note.empty()) note = UnlabelledNote(tpl, i);
        // A renamed label answers under its former spellings too (a label the listing alone shows does not).
        for (const std::wstring& former : item.label.empty() ? ui::FormerLabels(ui::TemplateItemLabel(tpl, i))
                                                              : std::vector<std::wstring>())
          note += (note.empty() ? L"" : L"; ") + (L"also answers to its former label \"" + former + L"\"");
        if (!note.empty()) out += L"  (" + note + L")";
        out += L"\n";
      }
      // A dialog asked for by name is opened as its command opens it, to show what it fills in.
      if (!filter.empty()) out += opened[tpl.id];
    }
    std::fputs(WideToUtf8(out).c_str(), stdout);
    std::fflush(stdout);
    ui::ReleaseBitmapResources();
    m_plugins.UnloadAll();
    std::printf("veza: %zu dialog(s)\n", listed);
    // A filter that finds nothing gives status 1 even when the plug-ins loaded without failures.
    if (!filter.empty() && listed == 0) {
      std::fprintf(stderr, "veza: no dialog %s\n", WideToUtf8(filter).c_str());
      return 1;
    }
    return m_failures ? 1 : 0;
  }

  bool pluginError = false;

 private:
  // Loads the three built-in names first, then those of --plugin in the order given. A failure is
  // logged and the rest are still tried.
  void LoadPlugins() {
    // The flag says whether a library that does not load counts as a failure: not for the built-in
    // names, but for those the user asked for.
    std::vector<std::pair<std::wstring, bool>> names = {
        {L"qelZoroZari.dll", false}, {L"dravo.dll", false}, {L"qelJcAudit.dll", false}};
    for (const auto& p : m_opt.plugins) names.emplace_back(p, true);
    for (const auto& [name, required] : names) {
      std::wstring err;
      if (m_plugins.Load(name, err)) continue;
      headless::Log(L"[plugin] " + name + L" not loaded: " + err);
      if (required) ++m_failures;
    }
  }

  // Runs one line with its answers; false when it failed (counted once).
  bool RunAction(const veza::ScriptAction& a) {
    // Each line starts with an empty answer queue, so it can take no answer meant for another
    // line.
    headless::ClearAnswers();
    // The kind is passed on by its number: ScriptAnswer::Kind and headless::Kind must keep their
    // values in step, or a prompt's answer would go to another kind of interaction.
    for (const auto& ans : a.answers)
      headless::PushAnswer(static_cast<headless::Kind>(ans.kind), ans.text, ans.line);
    const std::wstring where = a.line ? L" (script line " + std::to_wstring(a.line) + L")" : L"";
    // A command may return Ok and still have reported a failure on the way; the comparison with
    // this count at the end catches it.
    const unsigned failuresBefore = headless::FailureCount();
    bool failed = false;
    switch (a.kind) {
      case veza::ScriptAction::Label: {
        m_plugins.SwitchLabel(a.text, &failed);
        if (failed) headless::Log(L"Label failed: " + (a.text.empty() ? std::wstring(L"-") : a.text) + where);
        break;
      }
      case veza::ScriptAction::Open: {
        std::wstring path = a.text;
        // Three forms are told apart: a second character ":" marks a path with a drive, taken as
        // it is; a leading "/" marks a system path, converted to the Windows form; the rest is put
        // below the project, so "data.txt" becomes the project path, a backslash and data.txt.
        if (path.size() < 2 || path[1] != L':') {
          if (!path.empty() && path[0] == L'/') path = ToWindowsPath(WideToUtf8(path));
          else path = kovProjectInfo::ProjectPath().GetString() + std::wstring(L"\\") + path;
        }
        headless::Log(L"Open: " + path);
        if (!m_plugins.OpenFile(path)) {
          failed = true;
          headless::Log(L"Open failed: " + path + where);
        }
        break;
      }
      case veza::ScriptAction::Command: {
        // Counted before the name is checked, so unknown commands are part of the total.
        ++m_commands;
        headless::Log(L"Command: " + a.text);
        // Leaving the switch here also skips SavePictures, so an unknown command takes no picture
        // number. A label request and unused answers are still dealt with below.
        if (!kovcmd::IsKnownCommand(a.text)) {
          headless::Log(L"Unknown command \"" + CommandName(a.text) + L"\"" + where + NearestCommands(a.text));
          failed = true;
          break;
        }
        kovcmd::RunStatus s = kovcmd::ExecuteTopLevel(a.text);
        // There is no early exit: a failed command still gets its picture. In the test that
        // follows, SavePictures is called first for that reason, and the flag after it keeps the
        // message from being logged twice.
        if (s != kovcmd::RunStatus::Ok) {
          headless::Log(L"Command failed: " + a.text + where);
          failed = true;
        }
        // A picture asked for and not written fails its command (the line above names why).
        if (!SavePictures(a.text) && !failed) {
          headless::Log(L"Command failed: " + a.text + where);
          failed = true;
        }
        break;
      }
    }
    // Carries out a label change the line asked for while running. It comes before the count of
    // unused answers, so that interactions of the change can still take some.
    if (!m_plugins.FollowLabelRequest()) failed = true;
    if (std::size_t left = headless::PendingAnswers()) {
      std::wstring lines;
      for (int line : headless::PendingAnswerLines())
        if (line > 0) lines += (lines.empty() ? L" (script line " : L", ") + std::to_wstring(line);
      if (!lines.empty()) lines += L")";
      headless::Log(L"[script] " + std::to_wstring(left) + L" answer(s) not used by " + a.text + where + lines);
      failed = true;
    }
    headless::ClearAnswers();
    // The causes are joined into one flag, so a line with several failures raises m_failures by
    // one.
    failed = failed || headless::FailureCount() != failuresBefore;
    if (failed) ++m_failures;
    return !failed;
  }

  // Why an answerable control of a template shows no label of a static text, and how it is answered: an
  // edit right after a check box holds that box's value (its label, where it has one, is the box's text);
  // any other is answered by its number.
  static std::wstring UnlabelledNote(const ui::DialogTemplate& tpl, std::size_t i) {
    // Returns an empty note for controls that need none: those that cannot be answered, and those
    // whose label comes without the listing's help. As an example, an unlabelled edit 1002 after
    // check box 1001 with the text "Limit" gives: the value of check 1001 "Limit"; answer it by
    // its number, 1002.
    const ui::DialogItem& item = tpl.items[i];
    const bool answerable = item.kind != ui::CtlKind::Static && item.id != IDC_STATIC &&
                            !(item.kind == ui::CtlKind::Button && (item.style & BS_TYPEMASK) == BS_GROUPBOX);
    // A label stored with the item does not end the search for a note: such a control is still
    // answered by its number.
    const bool shownLabel = !item.label.empty();
    if (!answerable || (!shownLabel && !ui::TemplateItemLabel(tpl, i).empty())) return std::wstring();
    const std::wstring number = L"answer it by its number, " + std::to_wstring(item.id);
    // i > 0 guards the look at the item before. The pairing rests on the order of the items in the
    // template, not on their position in the window.
    if (i > 0 && item.kind == ui::CtlKind::Edit) {
      const ui::DialogItem& before = tpl.items[i - 1];
      const DWORD type = before.style & BS_TYPEMASK;
      if (before.kind == ui::CtlKind::Button && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX)) {
        const std::wstring text = ui::TemplateItemLabel(tpl, i - 1);
        if (shownLabel) return L"the value of check " + std::to_wstring(before.id) + L" beside it; " + number;
        return L"the value of check " + std::to_wstring(before.id) +
               (text.empty() ? std::wstring(L", whose text the dialog sets as it opens") : L" \"" + text + L"\"") + L"; " +
               number;
      }
    }
    if (shownLabel) return L"answer it by its number, " + std::to_wstring(item.id);
    if (item.kind == ui::CtlKind::Button) return L"no caption; " + number;
    return WhatItHolds(tpl, i) + L"; " + number;
  }

  // What an unlabelled control holds, from its kind and where it stands: the one value of the group box
  // right before it, else the list, table, tree, pages or choices of its group or of the dialog.
  static std::wstring WhatItHolds(const ui::DialogTemplate& tpl, std::size_t i) {
    const ui::DialogItem& item = tpl.items[i];
    std::wstring group;
    // Walks backwards from the item before i; testing k before lowering it lets the unsigned index
    // stop at 0, and i = 0 gives no pass at all. The nearest group box ends the search even if its
    // text is empty.
    for (std::size_t k = i; k-- > 0;) {
      const ui::DialogItem& g = tpl.items[k];
      if (g.kind == ui::CtlKind::Button && (g.style & BS_TYPEMASK) == BS_GROUPBOX) {
        group = ui::LabelText(g.text);
        break;
      }
    }
    // True when the control directly follows a group box with a text. Later controls of the group
    // get the more general wording below.
    const bool first = i > 0 && tpl.items[i - 1].kind == ui::CtlKind::Button &&
                       (tpl.items[i - 1].style & BS_TYPEMASK) == BS_GROUPBOX && !group.empty();
    if (first && (item.kind == ui::CtlKind::Edit || item.kind == ui::CtlKind::ComboBox))
      return L"the value of group \"" + group + L"\" (its unit as the group names it)";
    // Names the place by the best text there is: the group, else the dialog's caption, else its
    // number.
    const std::wstring of = !group.empty()            ? L" of group \"" + group + L"\""
                            : !tpl.caption.empty()    ? L" of dialog \"" + ui::LabelText(tpl.caption) + L"\""
                                                      : L" of dialog " + std::to_wstring(tpl.id);
    switch (item.kind) {
      case ui::CtlKind::ListBox:
      case ui::CtlKind::ListCtrl: return L"the list" + of + L", one row per entry (listed when the dialog is opened)";
      case ui::CtlKind::Grid: return L"the table" + of + L", its cells answered as ID[R,C]=TEXT";
      case ui::CtlKind::TreeCtrl: return L"the tree" + of + L", its items listed when the dialog is opened";
      case ui::CtlKind::TabCtrl: return L"the tabs" + of + L", one per page";
      case ui::CtlKind::Progress: return L"the progress bar" + of + L", shown while it works; no answer";
      case ui::CtlKind::ComboBox: return L"the choices" + of + L" (listed when the dialog is opened)";
      case ui::CtlKind::Edit: return L"the value" + of;
      default: return L"a control" + of;
    }
  }

  static std::wstring Lower(std::wstring s) {
    for (auto& c : s) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return s;
  }

  static bool SameName(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i]))) return false;
    return true;
  }



  // The part up to the first blank, in the letter case given; a line without a blank is returned
  // whole.
  static std::wstring CommandName(const std::wstring& line) {
    std::size_t sp = 0;
    while (sp < line.size() && !std::iswspace(static_cast<wint_t>(line[sp]))) ++sp;
    return line.substr(0, sp);
  }

  // "; nearest: A, B, C": the registered names closest to the unknown one (edit distance, letter
  // case ignored; the group prefix of "Group_Name" counts with either form).
  static std::wstring NearestCommands(const std::wstring& line) {
    auto lower = [](std::wstring s) {
      for (auto& c : s) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
      return s;
    };
    // Counts the insertions, deletions and replacements that turn a into b, keeping one row of the
    // table instead of the whole of it. For "ab" and "b" the row goes from 0 1 to 1 1 and then to
    // 2 1, so the distance is 1.
    auto distance = [](const std::wstring& a, const std::wstring& b) {
      std::vector<std::size_t> row(b.size() + 1);
      for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
      for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diag = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
          // The old value is kept before it is overwritten: it becomes diag, the value up and to
          // the left, for the next column.
          const std::size_t up = row[j];
          row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
          diag = up;
        }
      }
      return row[b.size()];
    };
    const std::wstring wanted = lower(CommandName(line));
    std::vector<std::pair<std::size_t, std::wstring>> scored;
    for (const auto& e : kovcmd::Commands()) {
      // The smaller distance counts, so neither leaving out the group prefix nor writing it makes
      // the name look farther off.
      const std::size_t d = std::min(distance(wanted, lower(e.name)), distance(wanted, lower(e.Id())));
      scored.emplace_back(d, e.name);
    }
    // Stable, so names at the same distance stay in the order of the table.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::wstring out;
    // At most three names, with no limit on how far off they may be; an empty table gives an empty
    // text.
    for (std::size_t i = 0; i < scored.size() && i < 3; ++i) out += (i == 0 ? L"; nearest: " : L", ") + scored[i].second;
    return out;
  }

  // False when a picture asked for was not written (its line names the system's reason).
  bool SavePictures(const std::wstring& command) {
    if (m_opt.svgDir.empty() && m_opt.pngDir.empty() && m_opt.dxfDir.empty()) return true;
    // The number also rises when the drawing is empty or unchanged, so file numbers can have gaps:
    // writing after commands 1 and 3 but not 2 gives 01- and 03-.
    ++m_pictures;  // pictures are numbered by the command that made them
    double a, b, c, d;
    // A nonzero result is taken as an empty drawing. That is no failure, and the remembered
    // picture stays, so the same drawing shown again after an empty one is not written twice.
    if (GraphicFunc::GetBoundBox(a, b, c, d) != 0) {
      headless::Log(L"[picture] drawing empty after " + command + L"; nothing written");
      return true;
    }
    // A command that left the picture as the last one showed it (a report, a database save, a
    // pick that changed nothing shown) writes no copy.
    std::uint64_t fingerprint = 1469598103934665603ull;  // FNV-1a of what the picture shows
    // The SVG text stands for the drawing whichever formats were asked for, so PNG and DXF are
    // also skipped when that text has not changed.
    for (unsigned char ch : CurrentDrawingSvg()) fingerprint = (fingerprint ^ ch) * 1099511628211ull;
    wchar_t seq[16];
    // Two digits at least: 7 gives "07-" and 100 gives "100-". The longest int still fits in the
    // 16 characters.
    std::swprintf(seq, 16, L"%02d-", m_pictures);
    const std::wstring base = seq + SafeFileName(command);
    // m_hasPicture is false until a picture has been written and after a failed write, so the
    // remembered fingerprint does not count then.
    if (m_hasPicture && fingerprint == m_lastPicture) {
      headless::Log(L"[picture] " + base + L": picture unchanged: not written");
      return true;
    }
    // Each format asked for is tried even after another failed; written can change to false but
    // not back.
    bool written = true;
    if (!m_opt.svgDir.empty()) {
      std::wstring p = ToWindowsPath(m_opt.svgDir) + L"\\" + base + L".svg";
      if (ExportCurrentDrawingSvg(p)) headless::Log(L"[picture] " + p);
      else written = NotWritten(L"[picture] " + p);
    }
    if (!m_opt.pngDir.empty()) {
      std::wstring p = ToWindowsPath(m_opt.pngDir) + L"\\" + base + L".png";
      if (ExportCurrentDrawingPng(p)) headless::Log(L"[picture] " + p);
      else written = NotWritten(L"[picture] " + p);
    }
    if (!m_opt.dxfDir.empty()) {
      std::wstring p = ToWindowsPath(m_opt.dxfDir) + L"\\" + base + L".dxf";
      if (ExportCurrentDrawingDxf(p)) headless::Log(L"[drawing] " + p + L" (DXF AC1018)");
      else written = NotWritten(L"[drawing] " + p);
    }
    // A picture not written is written again after the next command, even if it shows the same.
    m_hasPicture = written;
    m_lastPicture = fingerprint;
    return written;
  }

  // Logs the reason and returns false, so that the caller can assign the result. Call it directly
  // after the failed export, before another one can change LastExportError.
  static bool NotWritten(const std::wstring& what) {
    headless::Log(what + L" not written: " + LastExportError());
    return false;
  }

  const Options& m_opt;
  kovcmd::PluginHost m_plugins;
  int m_commands = 0, m_failures = 0, m_pictures = 0;
  bool m_hasPicture = false;
  std::uint64_t m_lastPicture = 0;  // fingerprint of the drawing last written
};

// Fixed heap thresholds: with the adaptive ones, every thread's heap keeps up to twice the largest block
// freed so far at its top, and on eight threads that adds up beside the engine's factor. A thread's heap
// keeps no more than the trim threshold at its top (malloc_trim trims the main heap's top alone).
void SetHeapOptions() {
  // Blocks of 32 MiB or more normally get a mapping of their own and go back to the system when
  // freed. Setting a threshold by mallopt also switches off glibc's own adjusting of it. 32 MiB is
  // the documented upper limit on 64-bit systems, so a larger value is no option.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 256 * 1024);
}

}  // namespace

// Reads the arguments, then takes one of three ways: list dialogs, list commands, or run a
// session. In a session the order matters: paths are made absolute and the script is read before
// the current folder changes, the lock is taken before the plug-ins are loaded, and the plug-ins
// are unloaded before memory is handed back.
int main(int argc, char** argv) {
  SetHeapOptions();
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument as the option's value and moves i past it. It is taken whatever it
    // looks like, so a value may begin with a dash; at the end of the line the result is false and
    // i stays.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    } else if (a == "--project") {
      if (!value(o.project)) return Usage("--project needs a folder");
    } else if (a == "--script") {
      if (!value(o.script)) return Usage("--script needs a file");
    } else if (a == "--svg") {
      if (!value(o.svgDir)) return Usage("--svg needs a folder");
    } else if (a == "--png") {
      if (!value(o.pngDir)) return Usage("--png needs a folder");
    } else if (a == "--dxf") {
      if (!value(o.dxfDir)) return Usage("--dxf needs a folder");
    } else if (a == "--commands") {
      o.listCommands = true;
    } else if (a == "--dialogs") {
      o.listDialogs = true;
      // The name is optional, so the next word is taken just when it does not begin with a dash:
      // "--dialogs 3007" has a filter, "--dialogs --lang en" has none.
      if (i + 1 < argc && argv[i + 1][0] != '-') o.dialogFilter = W(argv[++i]);
    } else if (a == "--label") {
      if (!value(v) || v.empty()) return Usage("--label needs a label name");
      o.label = W(v);
    } else if (a == "--threads") {
      char* end = nullptr;
      // A missing value leaves v empty, and that test stands first so that end is not read while
      // null. "8x" is refused because end stops at the x, and a number too large for long comes
      // back as LONG_MAX and fails the upper limit.
      const long n = value(v) ? std::strtol(v.c_str(), &end, 10) : 0;
      if (v.empty() || end == v.c_str() || *end != '\0' || n < 1 || n > 1024)
        return Usage("--threads takes a count from 1 to 1024");
      // The last argument 1 overwrites an inherited value, so the option wins over the environment
      // variable.
      setenv("VEZA_THREADS", std::to_string(n).c_str(), 1);
    } else if (a == "--keep-going") {
      o.keepGoing = true;
    } else if (a == "--plugin") {
      if (!value(v)) return Usage("--plugin needs a file name");
      o.plugins.push_back(W(v));
    } else if (a == "--lang") {
      if (!value(v) || (v != "en" && v != "zh")) return Usage("--lang takes en or zh");
      o.lang = v == "en" ? 1 : 0;
    } else if (a == "--code") {
      if (!value(v) || (v != "gb" && v != "ec" && v != "aci")) return Usage("--code takes gb, ec or aci");
      o.code = v == "gb" ? 0 : v == "ec" ? 1 : 2;
    } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
      // A double dash marks an option here; other words with a single dash go on as commands.
      return Usage("unknown option " + a);
    } else if (a == "label" && i + 1 < argc) {
      // The word must be in lower case here, unlike in a script. As the last argument, without a
      // name after it, "label" falls through and is run as a command.
      const std::wstring name = W(argv[++i]);
      o.commands.push_back({veza::ScriptAction::Label, name == L"-" ? std::wstring() : name, 0, {}});
    } else {
      // One argument is one command with its parameters, so the parameters must be quoted together
      // with the name in the shell; a separate word becomes a command of its own.
      o.commands.push_back({veza::ScriptAction::Command, W(a), 0, {}});
    }
  }
  if (o.listDialogs) {
    if (o.listCommands || !o.commands.empty() || !o.script.empty()) return Usage("--dialogs runs no command or script");
    VezaSetLanguageCode(o.lang);
    VezaSetBuildingCodeType(o.code);
    // With a project, the dialogs that read the project show its values; nothing is written.
    static veza::ProjectLock lock;
    // The lock is static: it is released after main has returned, when the Host below is already
    // gone.
    if (!o.project.empty()) {
      o.project = Absolute(o.project);
      if (!IsDir(o.project)) return Usage("project folder " + o.project + " does not exist");
      // Two outcomes are told apart: a refusal ends the program with status 1, a notice is printed
      // and the work goes on without the lock.
      if (std::string refusal, notice; !lock.Take(o.project, refusal, notice)) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
        return 1;
      } else if (!notice.empty()) {
        std::fprintf(stderr, "%s\n", notice.c_str());
      }
      kovProjectInfo::SetProjectPath(ToWindowsPath(o.project).c_str());
      if (!SetCurrentDirectoryW(ToWindowsPath(o.project).c_str()))
        return Usage("cannot make " + o.project + " the current folder");
    }
    headless::SetScriptRunning(true);
    Host host(o);
    return host.ListDialogs(o.dialogFilter, !o.project.empty());
  }
  // Needs neither project nor lock; a --project given with it is not looked at.
  if (o.listCommands) {
    if (!o.commands.empty() || !o.script.empty()) return Usage("--commands runs no command or script");
    headless::SetScriptRunning(true);
    Host host(o);
    return host.ListCommands();
  }
  if (o.project.empty()) return Usage("--project is required");
  o.project = Absolute(o.project);
  if (!IsDir(o.project)) return Usage("project folder " + o.project + " does not exist");
  // Made absolute while the current folder is still the one the user started in. The result of
  // create_directories is not enough, as it is false for a folder already there; IsDir decides.
  for (std::string* dir : {&o.svgDir, &o.pngDir, &o.dxfDir}) {
    if (dir->empty()) continue;
    *dir = Absolute(*dir);
    std::error_code ec;
    std::filesystem::create_directories(*dir, ec);
    if (!IsDir(*dir)) return Usage("cannot create folder " + *dir);
  }

  std::vector<veza::ScriptAction> actions;
  // The order of the list is the order of the run: --label, the commands of the line, then the
  // script.
  if (!o.label.empty()) actions.push_back({veza::ScriptAction::Label, o.label == L"-" ? std::wstring() : o.label, 0, {}});
  actions.insert(actions.end(), o.commands.begin(), o.commands.end());
  if (!o.script.empty()) {
    std::ifstream in(o.script, std::ios::binary);
    if (!in) return Usage("cannot read script " + o.script);
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<veza::ScriptAction> scripted;
    std::wstring err;
    // Parsed into a vector of its own: ParseScript hands an answer to the last action present, so
    // with the shared list the leading answers of the script would go to the last command of the
    // line.
    if (!veza::ParseScript(Utf8ToWide(ss.str()), scripted, err)) return Usage("script " + o.script + ": " + WideToUtf8(err));
    actions.insert(actions.end(), scripted.begin(), scripted.end());
  }

  // One session at a time on a project; the lock goes when the process ends, however it ends.
  static veza::ProjectLock lock;
  // Taken after the arguments, folders and script have been checked, so those usage errors leave
  // no lock file behind, and before the plug-ins load.
  if (std::string refusal, notice; !lock.Take(o.project, refusal, notice)) {
    std::fprintf(stderr, "%s\n", refusal.c_str());
    return 1;
  } else if (!notice.empty()) {
    std::fprintf(stderr, "%s\n", notice.c_str());
  }

  VezaSetLanguageCode(o.lang);
  VezaSetBuildingCodeType(o.code);
  kovProjectInfo::SetProjectPath(ToWindowsPath(o.project).c_str());
  if (!SetCurrentDirectoryW(ToWindowsPath(o.project).c_str()))
    return Usage("cannot make " + o.project + " the current folder");
  headless::SetScriptRunning(true);
  headless::Log(L"veza: project " + kovProjectInfo::ProjectPath().str() + L", program folder " + GetProgramFolder());

  int status = 0;
  {
    // The block ends the Host's life before the waits and the final end of the process below.
    Host host(o);
    status = host.Run(actions);
  }
  // Programs the commands started (the document converter) finish before the host does.
  WaitForStartedProcesses([](const std::wstring& name, int code) {
    // The exit code is printed but does not change status.
    std::printf("%s exited with code %d\n", WideToUtf8(name).c_str(), code);
    std::fflush(stdout);
  });
  // The plug-ins have closed their files and databases; what is left is memory. No thread of
  // theirs may still run once it is handed back: the files closed aside and the libraries loaded
  // ahead are waited for.
  WaitForClosesAside();
  WaitForPreloads();
  const int threads = ProcessThreadCount();
  // With one thread there is nothing to share out, and with foreign code loaded its exit handlers
  // have to run: both leave by the normal return, where the static lock releases itself.
  if (threads < 2 || veza::ForeignCodeLoaded()) return status;
  // EndProcessNow runs no static destructors, so the lock file has to be removed here or it would
  // stay in the folder.
  lock.Release();
  veza::EndProcessNow(status, threads);
}
