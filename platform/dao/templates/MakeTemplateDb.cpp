// Build tool: makes a database file from its SQL source (replacing an existing file).
// Usage: MakeTemplateDb <source.sql> <output.mdb>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <source.sql> <output.mdb>\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  std::stringstream sql;
  sql << in.rdbuf();
  const std::string tmp = std::string(argv[2]) + ".tmp";
  std::remove(tmp.c_str());
  sqlite3* db = nullptr;
  if (sqlite3_open(tmp.c_str(), &db) != SQLITE_OK) {
    std::fprintf(stderr, "%s: cannot create %s\n", argv[0], tmp.c_str());
    return 1;
  }
  char* err = nullptr;
  const std::string script = "BEGIN;\n" + sql.str() + "\nCOMMIT;";
  int rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[1], err ? err : "error");
    sqlite3_free(err);
    sqlite3_close(db);
    std::remove(tmp.c_str());
    return 1;
  }
  sqlite3_close(db);
  if (std::rename(tmp.c_str(), argv[2]) != 0) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
