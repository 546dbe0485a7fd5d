// Build tool: makes a database file from its SQL sources, run in order (replacing an existing file).
// Usage: MakeTemplateDb <output.mdb> <source.sql>...
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <output.mdb> <source.sql>...\n", argv[0]);
    return 2;
  }
  const char* output = argv[1];
  std::stringstream sql;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[i]);
      return 1;
    }
    // The line break keeps a source that ends in a "--" comment from swallowing the next one's
    // first statement.
    sql << in.rdbuf() << "\n";
  }
  // Built under a temporary name, so a failing script leaves the existing output as it was. A
  // leftover must go first: sqlite3_open would open it with its tables.
  const std::string tmp = std::string(output) + ".tmp";
  std::remove(tmp.c_str());
  sqlite3* db = nullptr;
  if (sqlite3_open(tmp.c_str(), &db) != SQLITE_OK) {
    std::fprintf(stderr, "%s: cannot create %s\n", argv[0], tmp.c_str());
    return 1;
  }
  char* err = nullptr;
  // One transaction spans all sources, so none may contain a BEGIN of its own: SQLite refuses a
  // nested one.
  const std::string script = "BEGIN;\n" + sql.str() + "\nCOMMIT;";
  int rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    std::fprintf(stderr, "%s: %s: %s\n", argv[0], output, err ? err : "error");
    sqlite3_free(err);
    sqlite3_close(db);
    std::remove(tmp.c_str());
    return 1;
  }
  sqlite3_close(db);
  if (std::rename(tmp.c_str(), output) != 0) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], output);
    return 1;
  }
  return 0;
}
