#pragma once
// Names of the batch-save pictures in flag order, as the result folder holds them.
inline const char* const kPictures[] = {"QEL-F计算简图",       "QEL-F网格划分图",
                                        "QEL-F基床系数图",     "QEL-F桩刚度图",
                                        "QEL-F地基承载力图",   "QEL-F地基承载力图(地震组合)",
                                        "QEL-F桩竖向承载力图", "QEL-F桩竖向承载力图(地震组合)",
                                        "QEL-F桩水平承载力图", "QEL-F桩抗拔承载力图",
                                        "QEL-F弯矩包络图",     "QEL-F剪力包络图",
                                        "QEL-F沉降图",         "QEL-F基底附加压力图",
                                        "QEL-F桩顶附加荷载图", "QEL-F配筋图",
                                        "QEL-F配筋率图",       "QEL-F柱墙冲切图",
                                        "QEL-F柱墩冲切图",     "QEL-F桩冲切图",
                                        "QEL-F底板冲剪图",     "QEL-F局部受压图"};
