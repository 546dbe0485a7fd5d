// Layered-surface soil model: surfaces given by scattered points, levels by inverse-distance weighting.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/Ziv.h"
#include "winapi/PathMap.h"

namespace {

struct Surface {
    int kind = 0;
    double values[7] = {};
    std::vector<double> x, y, z;   // m
};

struct SoilSurfaces {
    std::vector<Surface> surfaces;
    double water = 0.0;
};

SoilSurfaces& Model() {
    static SoilSurfaces model;
    return model;
}

// Shepard interpolation (power 2); the value of a point closer than 1 mm.
double LevelAt(const Surface& s, double x, double y) {
    double wsum = 0, zsum = 0;
    for (size_t i = 0; i < s.x.size(); ++i) {
        double d2 = (s.x[i] - x) * (s.x[i] - x) + (s.y[i] - y) * (s.y[i] - y);
        if (d2 < 1e-6) return s.z[i];
        double w = 1.0 / d2;
        wsum += w;
        zsum += w * s.z[i];
    }
    return wsum > 0 ? zsum / wsum : 0.0;
}

}  // namespace

int ZivLoadSoilSurfaces(const wchar_t* path) {
    SoilSurfaces& m = Model();
    m = SoilSurfaces();
    if (!path) return -1;
    std::ifstream in(ToNativePath(path));
    if (!in) return -1;
    std::string line;
    if (!std::getline(in, line) || line.empty() || std::toupper(static_cast<unsigned char>(line[0])) != 'Y') return -1;
    SoilSurfaces read;
    while (std::getline(in, line)) {
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream ss(line);
        std::string word;
        if (!(ss >> word)) continue;
        std::string key = word;
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (key == "WATER") {
            if (!(ss >> read.water)) return -1;
        } else if (key == "SURFACE") {
            Surface s;
            if (!(ss >> s.kind)) return -1;
            for (double& v : s.values)
                if (!(ss >> v)) return -1;
            read.surfaces.push_back(s);
        } else {
            if (read.surfaces.empty()) return -1;
            double x = 0, y = 0, z = 0;
            std::istringstream ps(line);
            if (!(ps >> x >> y >> z)) return -1;
            Surface& s = read.surfaces.back();
            s.x.push_back(x);
            s.y.push_back(y);
            s.z.push_back(z);
        }
    }
    for (const Surface& s : read.surfaces)
        if (s.x.empty()) return -1;
    if (read.surfaces.size() > 49) read.surfaces.resize(49);
    m = read;
    return static_cast<int>(m.surfaces.size());
}

int ZivSoilSurfaceLevels(double x, double y, int& n, double* levels, int* aux, int* kinds, double* qsk, double* qpk,
                         double* es, double* gamma, double* state, double* phi, double* c, double& water) {
    const SoilSurfaces& m = Model();
    n = static_cast<int>(m.surfaces.size());
    water = m.water;
    double above = 1e300;
    for (int k = 1; k <= n; ++k) {
        const Surface& s = m.surfaces[static_cast<size_t>(k - 1)];
        double z = std::min(LevelAt(s, x, y), above);   // a layer that pinches out has no thickness
        above = z;
        levels[k] = z * 1000.0;
        aux[k] = k;
        kinds[k] = s.kind;
        double* outs[7] = {qsk, qpk, es, gamma, state, phi, c};
        for (int v = 0; v < 7; ++v) outs[v][k] = s.values[v];
    }
    return n;
}
